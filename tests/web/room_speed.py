"""Frame rates of rooms in the page, in real time in headless Chromium (WebGL on SwiftShader, the CPU
renderer): each room runs 600 frames at its speed, and the page reports the rate it kept and the
game's own per-phase medians (--profile). It measures, it does not judge."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import page_timeout, run_page  # noqa: E402
from cdp_browser import Browser  # noqa: E402
from page_server import PageServer  # noqa: E402

ROOMS = ["room_space_robot_01", "room_space_robot_07", "room_space_robot_14", "room_space_robot_21",
         "room_archimedes", "room_Archimed_on_count", "room_connect_vessels",
         "room_gas_pressure", "room_speed_particles", "room_gas_heat"]
FRAMES = 600


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True)
    parser.add_argument("rooms", nargs="*", default=ROOMS)
    args = parser.parse_args()
    with PageServer(args.page) as server, Browser() as browser:
        for room in args.rooms:
            result = run_page(browser, server.address, {"room": room, "frames": FRAMES, "headless": 1, "dump": 1,
                                                        "profile": 1}, page_timeout(FRAMES))
            dump = json.loads(result["dump"])
            timing = dump["timing"]
            print("%-26s %5.1f fps  frame %5.2f ms (draw %5.2f, physics %5.2f)  %d particles" % (
                room, result["fps"], timing["frame"], timing.get("draw", 0), timing.get("physics", 0),
                dump["particles"]))


if __name__ == "__main__":
    main()
