/*
 * Writes input events to a file as script lines, opened with a comment line that names the format.
 * Events go out in the order given, all of one call under the same frame number.
 */
#include "engine/app/event_record.h"

#include <stdexcept>

#include "engine/platform/input_script.h"
#include "engine/runtime/script_player.h"

namespace regolith::app {

EventRecord::EventRecord(const std::string& path) : path_(path), out_(path, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write the record to " + path);
    out_ << "# regolith --record: FRAME ACTION [X Y], as --input reads it\n";
}

void EventRecord::add(long frame, const std::vector<runtime::InputEvent>& events) {
    for (const runtime::InputEvent& e : events) {
        const std::string line = platform::formatScriptEvent(runtime::toScriptEvent(e, frame));
        // An event with no script form comes back as an empty line and is skipped.
        if (!line.empty()) out_ << line << '\n';
    }
}

bool EventRecord::close() {
    // Closing flushes what is still buffered, and the stream keeps earlier write errors, so the
    // state is read only afterwards.
    out_.close();
    return static_cast<bool>(out_);
}

}  // namespace regolith::app
