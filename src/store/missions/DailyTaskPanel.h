#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace gm {

class Button;
class Tween;
class Image;
class Text;

// One mission's row: its text, its progress and the button that claims its reward.
class DailyTaskItem : public Component {
public:
    Ref<Text> LBL_TASK_DESCRIPTION, LBL_TASK_PROGRESS, LBL_REWARD, LBL_CLAIM;
    Ref<Image> imgProgress, img_Reward, imgButton, imgRow;
    Ref<Button> BTN_CLAIM;
    Ref<Node> objTick;

    void Describe(Fields& f) override;
};

// The day's missions, on a board that slides in over the main menu. Two videos a day double the gems or, once
// every mission is claimed, start the list over.
class DailyTaskPanel : public Component {
public:
    void Describe(Fields& f) override;

    // Parks the panel out of sight, and tells whether some mission waits to be claimed.
    bool CheckDailyTask();
    bool ReCheckDailyTask();
    void Open();
    void Close();

    void OnClaim(int taskIndex);
    void DoubleReward();
    void RefreshTask();
    bool LoadDailyTaskData();

private:
    void Enabled() override;
    void Disabled() override;
    void Reshaped() override;
    float ShownX() const;

    void SettupDailyTaskList();
    void OnLocallize();
    Tween& Slide(float x);
    static void Light(Button& button, bool interactable);

    std::vector<Ref<DailyTaskItem>> dailyTaskList;
    Picture sprite_coin, sprite_gem, spriteButtonDoing, spriteButtonCollect, spriteButtonDefault;
    Picture spriteRow, spriteRowDone, spriteRowClaimed;
    Ref<Button> BTN_DAILY_TASK_X2, BTN_DAILY_TASK_REFRESH;
    Ref<Node> objBgBlack, board;
    float posY = -49, hidePosX = 1500, showTime = 0.3f, edgeGap = 335;
    bool isSetup = false;
};

}  // namespace gm
