"""The installed game in a real window under Xvfb, with real clicks and keys."""

import os
import shutil
import subprocess
import time

from PIL import ImageGrab

from installation import PATIENCE, InstalledTest

BLACK, RED, GREEN, BLUE = (0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)


class WindowTest(InstalledTest):
    def setUp(self):
        super().setUp()
        # Neither a display nor a sound device, until a test opens a screen.
        self.environment = {"PATH": os.environ["PATH"], "XDG_RUNTIME_DIR": str(self.folder), "ALSOFT_DRIVERS": "none"}

    def spawn(self, *command, environment=None, **options):
        process = self.enterContext(
            subprocess.Popen(command, env=environment or self.environment, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def open_screen(self):
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_game(self):
        # From the root folder, with no program to call on: the installed game needs none of the build's tools.
        bare = dict(self.environment, PATH=str(self.folder / "no-programs"))
        return self.spawn(self.folder / "bin/galemask", "--data", self.data, environment=bare, stderr=subprocess.PIPE)

    def xdotool(self, command):
        subprocess.run(["xdotool", *command.split()], env=self.environment, check=True, timeout=PATIENCE)

    def await_screen(self, what, shows):
        deadline = time.monotonic() + PATIENCE
        while not shows(ImageGrab.grab(xdisplay=self.environment["DISPLAY"])):
            self.assertLess(time.monotonic(), deadline, f"the screen never showed {what}")
            time.sleep(0.05)

    def await_pixel(self, place, color):
        self.await_screen(f"{color} at {place}", lambda screen: screen.getpixel(place) == color)

    def assert_quits_in_order(self, game):
        game.terminate()
        log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertNotIn("error", log)

    def assert_refuses_to_start(self, reason):
        game = self.start_game()
        self.assertRegex(game.communicate(timeout=PATIENCE)[1], rf"\Aerror: .*{reason}.*\n\Z")
        self.assertEqual(game.returncode, 1)

    def test_the_game_draws_holds_its_data_folder_and_saves_as_it_quits(self):
        self.open_screen()
        game = self.start_game()
        self.await_screen("a picture", lambda screen: screen.getcolors(1000) is None)
        self.assert_refuses_to_start("in use by a running copy")
        self.assert_quits_in_order(game)
        self.assertTrue((self.data / "preferences.db").exists())

    def test_clicks_and_keys_arrive_before_and_after_a_resize(self):
        self.boot_into_probe_scene()
        self.open_screen()
        game = self.start_game()
        self.await_pixel((20, 700), GREEN)

        self.xdotool("mousemove 1200 150 click 1")
        self.await_pixel((1200, 150), RED)
        self.xdotool("keydown j")
        self.await_pixel((150, 600), BLUE)
        self.xdotool("keyup j")
        self.await_pixel((150, 600), GREEN)

        # Too narrow a window: the game keeps to 640 by 480 in its middle.
        self.xdotool("search --name Galemask windowsize 640 720")
        self.await_pixel((600, 240), RED)
        self.await_pixel((600, 100), BLACK)
        self.xdotool("mousemove 600 240 click 1")
        self.await_pixel((600, 240), BLUE)
        self.assert_quits_in_order(game)

    def test_what_is_missing_is_said_in_one_line(self):
        self.assert_refuses_to_start("no display")
        self.open_screen()
        self.environment["SDL_RENDER_DRIVER"] = "software"
        self.assert_refuses_to_start("No accelerated renderer")
        shutil.rmtree(self.assets)
        self.assert_refuses_to_start("assets are missing")
