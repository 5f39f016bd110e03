// Messages in the host's message area, under the handler "AXplugin" with an
// empty sender. A problem is shown flashing and unread; information quietly.
// A text reaches the host whole up to `MessageTextLimit` bytes, with every
// NUL byte shown as '?' so that a bad byte from a file cannot cut it short.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Longer texts (a 50 MB line of a data file, say) are cut there and end in
// the shortening mark (byte 0x85).
inline constexpr std::size_t MessageTextLimit = 1000;
// The problems of one load shown one by one; the rest are counted in one
// more message.
inline constexpr std::size_t ProblemMessagesShown = 50;

void ShowProblemMessage(const std::string& text);
void ShowInformationMessage(const std::string& text);

// Shows the problems of one load: the first `ProblemMessagesShown` each as a
// problem message, then one message saying how many more were left out.
void ShowProblemMessages(const std::vector<std::string>& texts);

// The text as it reaches the host (NULs shown, length bounded).
std::string HostMessageText(const std::string& text);
