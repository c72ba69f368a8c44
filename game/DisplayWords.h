#ifndef DISPLAY_WORDS_H
#define DISPLAY_WORDS_H

#include "Object.h"

#include <string>

/// A line of text in a level (a hint), centred on its position and drawn in
/// YELLOW. Keeps every Object default, so it is SOLID with a 1 × 1 box: it
/// collides only around its middle cell.
class DisplayWords : public ql::Object {
public:
    explicit DisplayWords(const std::string& words);

    void draw() override;

    std::string words;
};

#endif
