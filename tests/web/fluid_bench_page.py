"""The fluid benchmark's block scene in the browser against the desktop build: both pinned to the
same core, run in turns in the same minute, so that the ratio of their step times holds while the
machine's load swings. Prints the medians and the ratio; it measures, it does not judge."""
import argparse
import json
import os
import subprocess
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_browser import Browser  # noqa: E402
from page_server import PageServer  # noqa: E402

FILTER = "BM_BlockSettlingInBox"


def counters(report):
    bench = next(b for b in report["benchmarks"] if b["name"].startswith(FILTER))
    return bench["median_ms"], bench["p90_ms"]


def native_run(native, cpu):
    out = subprocess.run(["taskset", "-c", cpu, native, "--benchmark_filter=" + FILTER,
                          "--benchmark_format=json"], capture_output=True, text=True, check=True)
    return counters(json.loads(out.stdout))


def browser_run(browser, address):
    args = urllib.parse.quote("--benchmark_filter=%s --benchmark_format=json" % FILTER)
    browser.open(address + "bench/fluid_bench.html?args=" + args)
    browser.wait_for("document.body && document.body.dataset.finished === 'yes'", 600)
    text = browser.evaluate("document.getElementById('out').textContent")
    return counters(json.loads(text[text.index("{"):text.rindex("}") + 1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--cpu", default="3")
    parser.add_argument("--rounds", type=int, default=2)
    args = parser.parse_args()
    with PageServer(args.page) as server, Browser(cpus=args.cpu) as browser:
        for round_ in range(args.rounds):
            native = native_run(args.native, args.cpu)
            page = browser_run(browser, server.address)
            print("round %d: block scene fluid step median %.2f ms desktop, %.2f ms browser (p90 %.2f / %.2f):"
                  " browser/desktop %.2f" % (round_ + 1, native[0], page[0], native[1], page[1], page[0] / native[0]))


if __name__ == "__main__":
    main()
