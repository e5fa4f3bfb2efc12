#pragma once
// The wicket card's comment by the dismissed batsman's runs, at the edges of every band; written
// out here as the card must show them, spelling included.

#include <utility>

namespace scoringtest {

inline constexpr std::pair<int, const char*> kWicketCommentCases[] = {
    {0, "Rubbish. My Gran could ave done better"},
    {9, "Rubbish. My Gran could ave done better"},
    {10, "Never got going. Batting's all about grafting"},
    {23, "Never got going. Batting's all about grafting"},
    {24, "Should have made a big score from there. Poor technique"},
    {48, "Should have made a big score from there. Poor technique"},
    {49, "That was just stupid! Getting out on fourty nine"},
    {50, "Great innings from the lad. What a player!"},
    {120, "Great innings from the lad. What a player!"},
};

}  // namespace scoringtest
