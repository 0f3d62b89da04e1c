/*
 * Draws the history of a room's readouts as a panel of strips, one for each series shown.
 * drawReadoutGraph sizes the panel and calls drawSeries row by row, which scales its line by
 * rangeOf and breaks it where a value is NaN. Text alignment carries over between calls, so
 * drawSeries puts left and top back before it returns, also on its early way out.
 */
#include "engine/runtime/instruments/readout_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/runtime/instruments/overlay_style.h"
#include "engine/runtime/instruments/readouts.h"

namespace regolith::runtime {

namespace {

constexpr float kLeft = 596.0f, kRight = 1018.0f, kTop = 76.0f;  // below the rooms' top right controls
constexpr float kRowHeight = 48.0f;
constexpr float kPlotLeft = kLeft + 56.0f, kPlotRight = kRight - 10.0f;
constexpr std::size_t kMostRows = 14;

std::string axisText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

struct Range {
    double low = 0.0, high = 0.0;
    bool any = false;
};

Range rangeOf(const ReadoutHistory& history, const ReadoutHistory::Series& s) {
    Range r;
    for (std::size_t age = 0; age < history.frames(); ++age) {
        const double v = history.valueAt(s, age);
        if (std::isnan(v)) continue;
        r.low = r.any ? std::min(r.low, v) : v;
        r.high = r.any ? std::max(r.high, v) : v;
        r.any = true;
    }
    if (r.any && r.high - r.low < 1e-9) {  // a flat line sits in the middle of its strip
        // Without this padding drawSeries would divide by zero or nearly so. A constant 50 is
        // padded by 5, to 45 and 55; a constant 0 by 1, to -1 and 1.
        const double pad = std::max(1.0, std::abs(r.high) * 0.1);
        r.low -= pad;
        r.high += pad;
    }
    return r;
}

void drawSeries(render::Canvas& canvas, const ReadoutHistory& history, const ReadoutHistory::Series& s,
                float top, std::vector<Vec2>& run) {
    // The first strip has top 76 + 4 = 80, so its plot runs from y 97 to 123, below the name and
    // value.
    const float plotTop = top + 17.0f, plotBottom = top + kRowHeight - 5.0f;
    canvas.setColor(s.color);
    canvas.drawText(kLeft + 8.0f, top + 2.0f, s.name);
    canvas.setColor(kInk);
    canvas.setTextAlign(render::HAlign::Right, render::VAlign::Top);
    canvas.drawText(kRight - 8.0f, top + 2.0f, s.now.empty() ? std::string("-") : s.now);

    const Range range = rangeOf(history, s);
    canvas.setColor(kFaintInk);
    canvas.drawLine(kPlotLeft, plotTop, kPlotLeft, plotBottom, 1.0f);
    canvas.drawLine(kPlotLeft, plotBottom, kPlotRight, plotBottom, 1.0f);
    if (!range.any) {
        canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);
        return;
    }
    canvas.drawText(kPlotLeft - 4.0f, plotTop - 3.0f, axisText(range.high));
    canvas.setTextAlign(render::HAlign::Right, render::VAlign::Bottom);
    canvas.drawText(kPlotLeft - 4.0f, plotBottom + 3.0f, axisText(range.low));
    canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);

    // The newest frame at the right edge; a gap where the readout was absent.
    const float dx = (kPlotRight - kPlotLeft) / static_cast<float>(ReadoutHistory::kFrames - 1);
    canvas.setColor(s.color);
    run.clear();
    // Ends the current stretch of values. A line needs two points, so a lone value between gaps
    // becomes a dot instead of vanishing.
    auto flush = [&] {
        if (run.size() >= 2) canvas.drawPolyline(run, false, 1.5f);
        if (run.size() == 1) canvas.fillCircle(run[0].x, run[0].y, 1.5f);
        run.clear();
    };
    // Oldest to newest, so points run left to right; the test comes before the decrement because
    // age is unsigned.
    for (std::size_t age = history.frames(); age-- > 0;) {
        const double v = history.valueAt(s, age);
        if (std::isnan(v)) {
            flush();
            continue;
        }
        // t is 0 at the low end and 1 at the high end; y grows downwards, hence the subtraction
        // from plotBottom. In a range of 10 to 20, a 15 gives 0.5, halfway up.
        const double t = (v - range.low) / (range.high - range.low);
        run.push_back({kPlotRight - dx * static_cast<float>(age),
                       plotBottom - static_cast<float>(t) * (plotBottom - plotTop)});
    }
    flush();
}

}  // namespace

void drawReadoutGraph(render::Canvas& canvas, const ReadoutHistory& history) {
    // Series past the fourteenth, in order of first appearance, get no strip. With no series the
    // panel keeps the height of one, for the message; two rows end it at 76 + 30 + 2 * 48 = 202.
    const std::size_t rows = std::min(history.series().size(), kMostRows);
    const float bottom = kTop + 30.0f + kRowHeight * static_cast<float>(std::max<std::size_t>(rows, 1));
    canvas.setAlpha(kPanelAlpha);
    canvas.setColor(kBoard);
    canvas.fillRect(kLeft, kTop, kRight, bottom);
    canvas.setAlpha(1.0f);
    canvas.setColor(kPanelEdge);
    canvas.outlineRect(kLeft, kTop, kRight, bottom);
    if (rows == 0) {
        canvas.setColor(kFaintInk);
        canvas.drawText(kLeft + 8.0f, kTop + 8.0f, "No readouts in this room");
    }
    // Shared by the rows so that its memory is reused; drawSeries clears it before adding points.
    std::vector<Vec2> run;
    for (std::size_t i = 0; i < rows; ++i)
        drawSeries(canvas, history, history.series()[i], kTop + 4.0f + kRowHeight * static_cast<float>(i),
                   run);
    canvas.setColor(kFaintInk);
    canvas.drawText(kPlotLeft, bottom - 20.0f, "-600");
    canvas.setTextAlign(render::HAlign::Right, render::VAlign::Top);
    canvas.drawText(kPlotRight, bottom - 20.0f, "now (frames)");
    canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);
}

}  // namespace regolith::runtime
