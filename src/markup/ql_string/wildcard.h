#pragma once

#include <string_view>

// Wildcard patterns:
//
//   *      any text                    ?       any one character
//   #      a digit                     @       a letter
//   .      neither letter nor digit    spaces  a run of at least as many spaces
//   [a-c]  one of a set                [~a-c]  none of a set
//   `x     x itself                    ~ first inverts the pattern
//
// Ranges compare code units, whatever `noCase` says. The time taken is polynomial in the lengths.
bool matchesWildcard(std::u16string_view text, std::u16string_view pattern, bool noCase);

// Whether one of the patterns matches. They are separated by commas that no backquote escapes.
bool matchesWildcardList(std::u16string_view text, std::u16string_view patterns, bool noCase);
