"""The browser test: the web page in Debian's headless Chromium against the desktop build, for the
same room, frames, seed and input. Each case compares the dumps (room, entity ids and types,
positions within a few pixels, drawn texts, particles) and the screenshots (a pixel difference
below a stated bound); a case the browser cannot run fails, it is never skipped. Both screenshots
of every case are left in --out to be looked at side by side."""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_browser import Browser, BrowserError  # noqa: E402
from page_server import PageServer  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")

# Body positions may part by a little: the browser's compiler contracts and orders float maths its
# own way, and contacts amplify the last bits over hundreds of frames.
POSITION_TOLERANCE_PX = 4.0
# Over the whole field, the mean of |browser - desktop| per colour channel (0..255), and the share of
# pixels where some channel differs by more than 64: antialiased edges and a body a pixel or two
# away stay under these; a missing sprite, text or the wrong blend pair does not.
MEAN_DIFFERENCE_BOUND = 2.0
STRONG_DIFFERENCE_SHARE_BOUND = 0.02

CASES = [
    {"name": "title", "room": "room_title", "frames": 60},
    {"name": "level1", "room": "room_space_robot_01", "frames": 450, "input": "level1_drive.txt"},
    {"name": "liquid", "room": "room_connect_vessels", "frames": 240, "particles": True},
    {"name": "gas", "room": "room_gas_pressure", "frames": 240},
]
SEED = 7


class CaseFailure(AssertionError):
    pass


def run_native(native, case, out_dir):
    dump = os.path.join(out_dir, case["name"] + "-desktop.json")
    shot = os.path.join(out_dir, case["name"] + "-desktop.png")
    command = [native, "--headless", "--room", case["room"], "--frames", str(case["frames"]),
               "--seed", str(SEED), "--dump", dump, "--screenshot", shot]
    if "input" in case:
        command += ["--input", os.path.join(DATA, case["input"])]
    if case.get("particles"):
        command.append("--dump-particles")
    result = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        raise CaseFailure("desktop run failed (%d): %s" % (result.returncode, result.stderr.strip()))
    with open(dump) as f:
        return json.load(f), shot


def page_timeout(frames):
    """The game runs in real time at the room's speed; on a loaded machine the page may reach only
    a few frames a second, which is slow but not wrong."""
    return 60 + frames / 5


def page_url(address, params):
    return address + "index.html?" + urllib.parse.urlencode(params)


def run_page(browser, address, params, timeout):
    """Opens the page with the parameters and waits until the game says it has finished."""
    browser.open(page_url(address, params))
    browser.wait_for("document.body && document.body.dataset.finished === 'yes'", timeout)
    return {
        "exit_code": int(browser.evaluate("document.body.dataset.exitCode")),
        "status": browser.evaluate("document.getElementById('status').textContent"),
        "log": browser.evaluate("document.getElementById('log').textContent"),
        "dump": browser.evaluate("document.getElementById('dump').textContent"),
        "screenshot": browser.evaluate("document.getElementById('screenshot').src"),
        "fps": float(browser.evaluate("document.body.dataset.framesPerSecond")),
    }


def run_browser(browser, address, case, out_dir):
    params = {"room": case["room"], "frames": case["frames"], "seed": SEED, "headless": 1, "dump": 1,
              "screenshot": 1}
    if "input" in case:
        with open(os.path.join(DATA, case["input"])) as f:
            params["input"] = f.read()
    if case.get("particles"):
        params["dump-particles"] = 1
    result = run_page(browser, address, params, timeout=page_timeout(case["frames"]))
    if result["exit_code"] != 0:
        raise CaseFailure("page run failed (%d): %s" % (result["exit_code"], result["log"].strip()))
    prefix = "data:image/png;base64,"
    if not result["screenshot"].startswith(prefix):
        raise CaseFailure("the page showed no screenshot")
    shot = os.path.join(out_dir, case["name"] + "-browser.png")
    with open(shot, "wb") as f:
        f.write(base64.b64decode(result["screenshot"][len(prefix):]))
    with open(os.path.join(out_dir, case["name"] + "-browser.json"), "w") as f:
        f.write(result["dump"])
    return json.loads(result["dump"]), shot, result["fps"]


def compare_dumps(desktop, browser):
    problems = []
    for key in ("room", "room_index", "frame", "room_frame", "particles", "messages"):
        if desktop[key] != browser[key]:
            problems.append("%s: desktop %r, browser %r" % (key, desktop[key], browser[key]))
    d_entities = {e["id"]: e for e in desktop["entities"]}
    b_entities = {e["id"]: e for e in browser["entities"]}
    if sorted(d_entities) != sorted(b_entities):
        problems.append("entity ids differ: only desktop %s, only browser %s" % (
            sorted(set(d_entities) - set(b_entities)), sorted(set(b_entities) - set(d_entities))))
    worst = 0.0
    for id_, d in d_entities.items():
        b = b_entities.get(id_)
        if b is None:
            continue
        if d["type"] != b["type"]:
            problems.append("entity %d: desktop %s, browser %s" % (id_, d["type"], b["type"]))
            continue
        apart = max(abs(d["x"] - b["x"]), abs(d["y"] - b["y"]))
        worst = max(worst, apart)
        if apart > POSITION_TOLERANCE_PX:
            problems.append("entity %d (%s) %.1f px apart: desktop (%.1f, %.1f), browser (%.1f, %.1f)" % (
                id_, d["type"], apart, d["x"], d["y"], b["x"], b["y"]))
        for key in ("visible", "frozen", "depth"):
            if d[key] != b[key]:
                problems.append("entity %d (%s) %s: desktop %r, browser %r" % (id_, d["type"], key, d[key], b[key]))
    # Readouts are measured from the simulation, so their digits may differ; what is drawn where may not.
    d_texts = [(t["x"], t["y"], tuple(t["color"])) for t in desktop["texts"]]
    b_texts = [(t["x"], t["y"], tuple(t["color"])) for t in browser["texts"]]
    if d_texts != b_texts:
        problems.append("drawn texts differ: desktop %s, browser %s" % (
            [t["text"] for t in desktop["texts"]], [t["text"] for t in browser["texts"]]))
    if "particle_list" in desktop:
        problems += compare_particles(desktop["particle_list"], browser.get("particle_list", []))
    return problems, worst


def compare_particles(desktop, browser):
    """A fluid is chaotic particle by particle; the body of water is not: same ids, and the same
    centre and extent of the water within a few pixels."""
    problems = []
    if [p["id"] for p in desktop] != [p["id"] for p in browser]:
        return ["particle ids differ (%d desktop, %d browser)" % (len(desktop), len(browser))]
    if not desktop:
        return problems
    for axis in ("x", "y"):
        for name, pick in (("mean", lambda v: sum(v) / len(v)), ("min", min), ("max", max)):
            a = pick([p[axis] for p in desktop])
            b = pick([p[axis] for p in browser])
            if abs(a - b) > POSITION_TOLERANCE_PX:
                problems.append("particles' %s %s: desktop %.1f, browser %.1f" % (name, axis, a, b))
    return problems


IMAGE_DIFFERENCE = """
(async function (a, b) {
  async function pixels(src) {
    const bitmap = await createImageBitmap(await (await fetch(src)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height);
  }
  const [p, q] = [await pixels(a), await pixels(b)];
  if (p.width !== q.width || p.height !== q.height) return {sizes: [p.width, p.height, q.width, q.height]};
  let sum = 0, strong = 0;
  for (let i = 0; i < p.data.length; i += 4) {
    let most = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(p.data[i + c] - q.data[i + c]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > 64) ++strong;
  }
  const count = p.width * p.height;
  return {mean: sum / (3 * count), strong: strong / count, width: p.width, height: p.height};
})(%s, %s)
"""


def compare_screenshots(browser, desktop_png, browser_png):
    """Decodes both PNGs in the browser, which has a PNG decoder at hand, and measures them."""
    def data_url(path):
        with open(path, "rb") as f:
            return "data:image/png;base64," + base64.b64encode(f.read()).decode()
    expression = IMAGE_DIFFERENCE % (json.dumps(data_url(desktop_png)), json.dumps(data_url(browser_png)))
    result = browser.command("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                  "returnByValue": True}, in_page=True)
    value = result["result"]["value"]
    if "sizes" in value:
        return ["screenshot sizes differ: %s" % value["sizes"]], value
    problems = []
    if (value["width"], value["height"]) != (1024, 768):
        problems.append("screenshot is %dx%d, not the field" % (value["width"], value["height"]))
    if value["mean"] >= MEAN_DIFFERENCE_BOUND:
        problems.append("mean pixel difference %.2f (bound %.2f)" % (value["mean"], MEAN_DIFFERENCE_BOUND))
    if value["strong"] >= STRONG_DIFFERENCE_SHARE_BOUND:
        problems.append("%.2f %% of pixels differ strongly (bound %.2f %%)" % (
            100 * value["strong"], 100 * STRONG_DIFFERENCE_SHARE_BOUND))
    return problems, value


def check_case(browser, address, native, case, out_dir):
    desktop_dump, desktop_png = run_native(native, case, out_dir)
    browser_dump, browser_png, fps = run_browser(browser, address, case, out_dir)
    problems, worst = compare_dumps(desktop_dump, browser_dump)
    image_problems, image = compare_screenshots(browser, desktop_png, browser_png)
    summary = "worst entity %.2f px apart, mean pixel difference %.3f, strong %.3f %%, %.1f fps in the page" % (
        worst, image.get("mean", -1), 100 * image.get("strong", -1), fps)
    return problems + image_problems, summary


def check_saved_progress(browser, address):
    """Backspace in a level saves the progress in the browser's storage; the next visit resumes."""
    with open(os.path.join(DATA, "drive_to_level2_and_save.txt")) as f:
        script = f.read()
    first = run_page(browser, address, {"room": "room_title", "frames": 2000, "headless": 1, "dump": 1,
                                        "input": script}, timeout=page_timeout(800))
    problems = []
    if first["exit_code"] != 0 or json.loads(first["dump"])["room"] != "room_space_robot_02":
        problems.append("the drive did not end in level 2 (%d): %s" % (first["exit_code"], first["log"]))
    if first["status"] != "Progress saved. Reload the page to resume.":
        problems.append("the page said %r after Backspace" % first["status"])
    second = run_page(browser, address, {"room": "room_title", "frames": 105, "headless": 1, "dump": 1},
                      timeout=page_timeout(105))
    resumed = json.loads(second["dump"])["room"] if second["dump"] else None
    if resumed != "room_space_robot_02":
        problems.append("the next visit opened %r, not room_space_robot_02" % resumed)
    return problems, "resumed in %s" % resumed


def field_to_page(browser, x, y):
    """Where a field position lies on the page, wherever the page has put and scaled the canvas."""
    box = browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                           " return [r.left, r.top, r.width, r.height]; })()")
    return box[0] + x * box[2] / 1024.0, box[1] + y * box[3] / 768.0


def hold_right_button(browser, address, touch):
    """Holds level 1's Right button with the mouse or a finger on a page of another size than the
    field, and reads where the rover got to: the page must scale the field and map the pointer back."""
    browser.command("Emulation.setDeviceMetricsOverride", {"width": 800, "height": 450, "deviceScaleFactor": 1,
                                                           "mobile": False}, in_page=True)
    browser.command("Emulation.setTouchEmulationEnabled", {"enabled": touch}, in_page=True)
    try:
        browser.open(page_url(address, {"room": "room_space_robot_01", "frames": 240, "headless": 1, "dump": 1}))
        browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60)
        time.sleep(0.5)  # the rover is placed one frame after the room starts
        x, y = field_to_page(browser, 172, 708)
        if touch:
            browser.command("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]},
                            in_page=True)
        else:
            browser.command("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                                         "buttons": 1, "clickCount": 1}, in_page=True)
        browser.wait_for("document.body.dataset.finished === 'yes'", page_timeout(240))
        dump = json.loads(browser.evaluate("document.getElementById('dump').textContent"))
    finally:
        browser.command("Emulation.setTouchEmulationEnabled", {"enabled": False}, in_page=True)
        browser.command("Emulation.clearDeviceMetricsOverride", {}, in_page=True)
    rover = next((e for e in dump["entities"] if e["type"] == "obj_luno_model"), None)
    button = next(e for e in dump["entities"] if e["type"] == "obj_Right")
    problems = []
    if button["image_index"] != 1:
        problems.append("the Right button does not show pressed under the %s" % ("finger" if touch else "mouse"))
    if rover is None or rover["x"] < 120:
        problems.append("the rover did not drive (x %s)" % (rover and round(rover["x"], 1)))
    return problems, "rover at x %.0f after holding Right on an 800 x 450 page" % (rover["x"] if rover else -1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the web build folder (index.html)")
    parser.add_argument("--native", required=True, help="the desktop regolith executable")
    parser.add_argument("--out", required=True, help="where the dumps and screenshots go")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if not os.path.isfile(os.path.join(args.page, "index.html")):
        print("browser test: no page at %s" % args.page)
        print("0 passed, 1 failed")
        return 1
    passed, failed = 0, 0
    start = time.monotonic()
    try:
        browser = Browser()
    except (BrowserError, OSError) as e:
        print("browser test: the browser does not start: %s" % e)
        print("0 passed, 1 failed")
        return 1
    with PageServer(args.page) as server, browser:
        checks = [(c["name"], lambda c=c: check_case(browser, server.address, args.native, c, args.out))
                  for c in CASES]
        checks.append(("mouse on a scaled page", lambda: hold_right_button(browser, server.address, False)))
        checks.append(("touch on a scaled page", lambda: hold_right_button(browser, server.address, True)))
        checks.append(("saved progress", lambda: check_saved_progress(browser, server.address)))
        for name, check in checks:
            try:
                problems, summary = check()
            except (CaseFailure, BrowserError, subprocess.TimeoutExpired, ValueError, KeyError) as e:
                problems, summary = ["%s: %s" % (type(e).__name__, e)], "did not run"
            if problems:
                failed += 1
                print("FAIL %s: %s" % (name, summary))
                for p in problems:
                    print("     " + p)
            else:
                passed += 1
                print("ok   %s: %s" % (name, summary))
    print("browser test: %.0f s; screenshots in %s" % (time.monotonic() - start, args.out))
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
