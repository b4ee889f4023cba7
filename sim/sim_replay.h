// A run's recording (its log file, docs/recording.md) played back: each call
// is answered as the recording says, in strict order, and the first call that
// differs from the recorded one is refused and named.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyrn_sim {

struct recorded_event {
    long long ms = 0; // since the run started
    std::uint32_t code = 0;
};

struct recorded_call {
    long long ms = 0;
    std::string text; // "name(arg, arg)"
    std::string name;
    std::int32_t rc = 0;
    std::string reply; // after " -> ", empty when none
    std::vector<recorded_event> events_after;
};

// What the player makes of one call.
struct replay_answer {
    std::int32_t rc = 0;
    std::string reply;
    // Set when the call differs: which call, which index, what was expected.
    std::string difference;
    // Events to deliver now, each after its delay in milliseconds.
    std::vector<std::pair<long long, std::uint32_t>> events;
};

class sim_replay {
public:
    // Reads the last run of a log file; false with a reason for a file that
    // holds no recording, or one of a newer format.
    bool load(const std::string &path, int speed, std::string &error);
    bool active() const { return loaded_; }
    void clear();

    // `now_ms`: a steady clock. `args` as the recording writes them.
    replay_answer take(const std::string &name, const std::vector<std::string> &args, long long now_ms);

    // The recorded calls answered in order so far, or -1 once one differed.
    int progress() const { return diverged_ ? -1 : static_cast<int>(next_); }
    int calls() const { return static_cast<int>(calls_.size()); }

    // Exposed for tests of the format.
    static bool parse_call(const std::string &line, recorded_call &call);

private:
    bool matches(const recorded_call &expected, const std::string &text, const std::string &name,
                 const std::vector<std::string> &args, std::string &identity_written) const;
    replay_answer answer_from(const recorded_call &call, const std::string &identity_written);
    std::string fresh_identity_reply(const std::string &reply) const;
    replay_answer differ(const std::string &why);

    bool loaded_ = false;
    int speed_ = 1;
    std::vector<recorded_call> calls_;
    std::vector<recorded_event> events_before_;
    // The front end's look at the mouse before the run.
    std::vector<recorded_call> looks_;
    std::size_t next_ = 0;
    int furthest_ = -1; // the furthest call whose events were sent
    bool diverged_ = false;
    bool changed_ = false; // a call that changes the mouse was matched
    long long last_match_ms_ = 0;
    // The identity the recording wrote (hex of field 1) and the one written now.
    std::string recorded_identity_;
    std::string written_identity_;
};

} // namespace vyrn_sim
