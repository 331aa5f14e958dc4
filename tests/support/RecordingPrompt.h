/*
 * A Prompt double that stores each warning, plain message and question in `messages`, in call
 * order, instead of showing it. Questions pop their answers off the front of `answers`, so a test
 * queues the answers before it runs the code that asks. `texts()` flattens the record to the
 * message texts alone, for comparing against a list.
 */
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/shell/Prompt.h"

namespace orvex::test {

// Records every message box instead of showing it. Questions are answered from `answers`,
// first to last; a question with no answer left is answered no.
class RecordingPrompt : public Prompt {
  public:
    // One recorded call. Fields the call does not pass stay empty. `plain` and `question` tell
    // which call made it; a warning has both false.
    struct Message {
        std::string title{};
        std::string text{};
        std::string detail{};
        bool plain = false;
        bool question = false;
        std::string yes{};  // a question's button captions
        std::string no{};
    };

    void warning(std::string_view title, std::string_view text, std::string_view detail) override {
        messages.push_back({.title = std::string(title),
                            .text = std::string(text),
                            .detail = std::string(detail)});
    }
    void plain(std::string_view text) override {
        messages.push_back({.text = std::string(text), .plain = true});
    }
    // The question is recorded before it is answered, so a question answered no still appears in
    // `messages`.
    bool question(std::string_view title, std::string_view text, std::string_view yes,
                  std::string_view no) override {
        messages.push_back({.title = std::string(title),
                            .text = std::string(text),
                            .question = true,
                            .yes = std::string(yes),
                            .no = std::string(no)});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Keeps only each message's text, in order, and drops titles, details and button captions.
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& m : messages)
            result.push_back(m.text);
        return result;
    }

    std::vector<Message> messages;
    std::deque<bool> answers;
};

}  // namespace orvex::test
