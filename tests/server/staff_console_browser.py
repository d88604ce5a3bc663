#!/usr/bin/env python3
"""The staff console in a real browser: headless Chromium driven through WebDriver (chromedriver).

Starts tesselane-server on a free loopback port with a data folder of its own, makes a staff account with the
add-staff command, has the headless game send a player's messages from its messages panel, signs in, opens that
thread, answers with coins and a rate button, and checks that the game's next start shows them (balance, answer,
rate button, unread mark). On the way: a message holding a <script> shows as text and runs nothing, a form posted
without its token is refused, and five wrong passwords pause sign-in.

Exit status 0 when every check held, 1 when one failed, 77 (reported as skipped) when Chromium, chromedriver or
selenium are not installed (tools/install-deps installs them). With --screenshots DIR it leaves a PNG of each
page there.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SKIPPED = 77
PASSWORD = "correct horse battery"
# Seconds sign-in pauses after five wrong passwords: long enough that even a slow machine tries again within it.
PAUSE = 5


class CheckFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise CheckFailed(what)


def find_program(setting, names):
    """The program a setting names, else the first of the names on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


class Server:
    """tesselane-server on a free loopback port, stopped with SIGTERM at the end."""

    def __init__(self, program, folder, extra):
        self.program, self.folder = program, folder
        self.log = open(os.path.join(folder, "server.log"), "w")
        self.process = subprocess.Popen(
            [program, "--listen", "127.0.0.1:0", "--data-dir", folder, "--seed", "none"] + extra,
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        deadline = time.monotonic() + 30
        self.url = None
        while time.monotonic() < deadline and self.url is None:
            line = self.process.stdout.readline()
            if not line:
                break
            m = re.search(r"listening on (http://127\.0\.0\.1:\d+)", line)
            if m:
                self.url = m.group(1)
        if self.url is None:
            self.stop()
            raise CheckFailed("the server did not start: " + open(self.log.name).read())

    def command(self, args, stdin=""):
        return subprocess.run([self.program] + args + ["--data-dir", self.folder], input=stdin, text=True,
                              capture_output=True, timeout=60)

    def get_json(self, path):
        with urllib.request.urlopen(self.url + path, timeout=20) as answer:
            return json.loads(answer.read().decode("utf-8"))

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


class Player:
    """Another player's messages, sent by the request the game sends."""

    def __init__(self, server, device):
        self.server, self.device = server, device

    def send(self, text):
        query = urllib.parse.urlencode({"device_id": self.device, "msg": text}, safe="_.")
        self.server.get_json("/msg/sendmessage.php?" + query)


class Game:
    """The real game, run by its headless runner against the service, on a data folder of its own."""

    def __init__(self, program, server, folder):
        self.program, self.server, self.folder = program, server, folder
        os.makedirs(folder, exist_ok=True)
        self.device = None

    def run(self, lines):
        done = subprocess.run([self.program, "--headless", "--data-dir", self.folder, "--server", self.server.url,
                               "--script", "-"], input="\n".join(lines) + "\n", text=True, capture_output=True,
                              timeout=120)
        check(done.returncode == 0, "the game's run failed:\n" + done.stdout + done.stderr)
        return done.stdout

    def first_start_sending(self, texts):
        """A first start, the messages panel opened and each text typed and sent; learns the device."""
        lines = ["pref set adwords_conversion text ok", "pref set menu_tutorial int 1", "load main_menu", "wait 7",
                 "tap_object DisplayMsg", "wait 1"]
        for text in texts:
            lines += ["type InputMsg " + text, "tap_object SendMsg", "wait_web"]
        lines += ["expect pref.awaiting_answer yes", "pref get device_id"]
        for line in self.run(lines).splitlines():
            if line.startswith("{") and '"device_id"' in line:
                self.device = json.loads(line)["value"]
        check(self.device, "the game told no device identifier")

    def next_start(self, expectations):
        """The game's next start, which fetches the answer; then the messages panel opened."""
        self.run(["load main_menu", "wait_web", "wait 7", "expect ui.notification.active true",
                  "tap_object DisplayMsg", "wait 1"] + ["expect " + e for e in expectations])


def fetch_answer(server, device):
    return server.get_json("/msg/getanswer.php?device_id=" + device)


def start_browser(webdriver, chromium, chromedriver, profile):
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--window-size=1200,900"]:
        options.add_argument(flag)
    # Chromium will not start as root with its sandbox; the project's users are not root, so only then.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)


class Console:
    """The browser on the staff console."""

    def __init__(self, driver, url, shots):
        self.driver, self.url, self.shots = driver, url, shots
        from selenium.webdriver.common.by import By
        self.By = By

    def open(self, path):
        self.driver.get(self.url + path)

    def find(self, css):
        return self.driver.find_element(self.By.CSS_SELECTOR, css)

    def finds(self, css):
        return self.driver.find_elements(self.By.CSS_SELECTOR, css)

    def follow(self, target):
        """Clicks a link or a form's button (an element, or a CSS selector for one) and waits until the next
        page has replaced this one. Chromium may answer a click on a just-loaded page as if the element were
        from another document; a selector is then looked up again and clicked once more."""
        from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
        from selenium.webdriver.support.ui import WebDriverWait
        for attempt in range(3):
            page = self.find("html")
            try:
                (self.find(target) if isinstance(target, str) else target).click()
                break
            except (StaleElementReferenceException, WebDriverException) as e:
                if not isinstance(target, str) or attempt == 2 or (
                        not isinstance(e, StaleElementReferenceException) and "document" not in str(e)):
                    raise
        WebDriverWait(self.driver, 20).until(lambda driver: self.replaced(page))

    @staticmethod
    def replaced(element):
        """Whether the page an element was found on has gone. Chromium tells so either as a stale element or,
        while the next page is being put in place, as a node that does not belong to the document."""
        from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
        try:
            element.is_enabled()
            return False
        except StaleElementReferenceException:
            return True
        except WebDriverException as e:
            if "does not belong to the document" in str(e):
                return True
            raise

    def text(self):
        return self.find("body").text

    def path(self):
        return urllib.parse.urlparse(self.driver.current_url).path

    def shot(self, name):
        if self.shots:
            # The whole page, not just the window: a view as tall as the content for the picture.
            height = self.driver.execute_script("return document.documentElement.scrollHeight")
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 1200, "height": max(600, min(height, 4000)), "deviceScaleFactor": 1, "mobile": False})
            self.driver.save_screenshot(os.path.join(self.shots, name + ".png"))
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def sign_in(self, name, password):
        self.open("/staff/sign-in")
        self.find("#name").clear()
        self.find("#name").send_keys(name)
        self.find("#password").send_keys(password)
        self.follow("form.sign-in button[type=submit]")


def run(args, webdriver):
    folder = tempfile.mkdtemp(prefix="tesselane-browser-")
    server = driver = None
    try:
        server = Server(args.server, folder, ["--sign-in-delay", str(PAUSE), "--messages-per-hour", "0"])
        made = server.command(["add-staff", "ana"], stdin=PASSWORD + "\n")
        check(made.returncode == 0, "add-staff failed: " + made.stderr)

        # Other players, so the list has more than one thread; one of them in Arabic, one in Chinese.
        Player(server, "a1b2c3d4e5_1712340000.5").send("مرحبا، لا أستطيع فتح المستوى ٣٠")
        Player(server, "zz00yy11xx_1712300000.75").send("你好，我的金币不见了。谢谢！")
        time.sleep(1.1)  # the newest of the three threads must lead the list: the game's
        game = Game(args.game, server, os.path.join(folder, "game"))
        hostile = "<script>document.title='owned';window.owned=1</script>"
        game.first_start_sending(["Hello! My coins vanished after the update, can you help?", hostile,
                                  "Thanks in advance 🙂"])
        device = game.device

        driver = start_browser(webdriver, args.chromium, args.chromedriver, os.path.join(folder, "profile"))
        console = Console(driver, server.url, args.screenshots)

        console.open("/staff")
        check(console.path() == "/staff/sign-in", "the console opened without a sign-in: " + console.path())
        console.shot("staff-sign-in")
        console.sign_in("ana", PASSWORD)
        check(console.path() == "/staff", "no list after signing in: " + console.path() + "\n" + console.text())
        rows = console.finds("table.threads tbody tr")
        check(len(rows) == 3, "three threads wait, the list shows %d" % len(rows))
        first = rows[0].find_elements(console.By.TAG_NAME, "td")
        check(first[0].text == device, "the newest thread is not first: " + first[0].text)
        check(first[1].text == "3", "three unanswered messages, the list says " + first[1].text)
        check("Signed in as ana" in console.text(), "the staff name is not shown")
        console.shot("staff-waiting")

        console.follow("table.threads tbody tr:first-child a")
        texts = [p.text for p in console.finds("li.msg.player p.text")]
        check(texts == ["Hello! My coins vanished after the update, can you help?", hostile, "Thanks in advance 🙂"],
              "the thread is not oldest first, or a text changed: %r" % texts)
        check(driver.title != "owned" and driver.execute_script("return window.owned === undefined"),
              "the player's script ran")
        check(not console.finds("script"), "a script element is in the page")
        console.shot("staff-thread")

        # The answer form without its token: refused, and nothing reaches the game.
        console.find("#msg").send_keys("Free coins for everyone")
        console.find("input[name=coins]").send_keys("100000")
        driver.execute_script("document.querySelector('form.answer input[name=csrf]').remove()")
        console.follow("form.answer button[type=submit]")
        check("Form refused" in console.text(), "a form without its token was taken: " + console.text())
        console.shot("staff-form-refused")
        check("sender" not in fetch_answer(server, device), "a refused form queued an answer")

        console.open("/staff")
        console.follow("table.threads tbody tr:first-child a")
        console.find("#msg").send_keys("Sorry about that, here they are!")
        console.find("input[name=coins]").send_keys("500")
        console.find("input[name=rate]").click()
        console.follow("form.answer button[type=submit]")
        check("The answer is queued" in console.text(), "the answer was not queued: " + console.text())
        staff = console.finds("li.msg.staff")
        check(len(staff) == 1 and "+500 coins" in staff[0].text and "rate button" in staff[0].text,
              "the answer is not in the thread with its grants")
        console.shot("staff-answered")

        # The game's next start: the welcome's 2000 coins and 500 more, the answer, its rate button, the mark.
        game.next_start(["pref.coins 2500", "file:/player_data.json:coins 2500", "pref.awaiting_answer no",
                         "ui.ListOfMsg.4.text Sorry about that, here they are!", "ui.ListOfMsg.5.name RateBubble",
                         "file:/messages.json:data.length 6"])
        check("sender" not in fetch_answer(server, device), "the answer was handed out twice")

        console.follow("nav a[href='/staff/grants']")
        log = console.finds("table.grants-log tbody tr")
        check(len(log) == 1 and "ana" in log[0].text and device in log[0].text and "+500 coins" in log[0].text,
              "the grant log does not show who granted what to whom")
        console.shot("staff-grants")
        console.open("/staff")
        check(len(console.finds("table.threads tbody tr")) == 2, "the answered thread still waits")

        console.follow("form.who button")
        check(console.path() == "/staff/sign-in", "signing out did not end at the sign-in page")
        console.open("/staff")
        check(console.path() == "/staff/sign-in", "the console opens after signing out")

        for i in range(5):
            console.sign_in("ana", "a wrong guess %d" % i)
            check("The name or the password is wrong." in console.text(), "wrong password %d not refused" % i)
        console.sign_in("ana", PASSWORD)
        check("Too many wrong passwords" in console.text(), "five wrong passwords did not slow sign-in down")
        check(console.path() == "/staff/sign-in", "signed in during the pause")
        console.shot("staff-sign-in-paused")
        time.sleep(PAUSE + 0.3)
        console.sign_in("ana", PASSWORD)
        check(console.path() == "/staff", "the right password does not work after the pause: " + console.text())

        log_text = open(os.path.join(folder, "server.log")).read()
        check(PASSWORD not in log_text and "a wrong guess" not in log_text and "coins vanished" not in log_text,
              "a password or a message reached the server's log")
        return 0
    finally:
        if driver:
            driver.quit()
        if server:
            server.stop()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--server", required=True, help="the tesselane-server program")
    parser.add_argument("--game", required=True, help="the game program (tesselane), run headless")
    parser.add_argument("--chromium", help="the browser (default: $TESSELANE_CHROMIUM, or chromium on PATH)")
    parser.add_argument("--chromedriver", help="its WebDriver (default: $TESSELANE_CHROMEDRIVER, or chromedriver on PATH)")
    parser.add_argument("--screenshots", help="folder for a PNG of each page")
    args = parser.parse_args()
    args.chromium = args.chromium or find_program("TESSELANE_CHROMIUM", ["chromium", "chromium-browser"])
    args.chromedriver = args.chromedriver or find_program("TESSELANE_CHROMEDRIVER", ["chromedriver"])
    try:
        from selenium import webdriver
    except ImportError:
        print("skipped: python3-selenium is not installed (tools/install-deps installs it)")
        return SKIPPED
    if not args.chromium or not args.chromedriver:
        print("skipped: chromium or chromedriver is not installed (tools/install-deps installs them)")
        return SKIPPED
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    try:
        return run(args, webdriver)
    except CheckFailed as failure:
        print("FAILED:", failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
