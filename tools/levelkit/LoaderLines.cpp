/*
 * Reads lines with ql::readLine over an istringstream and counts each successful read. A failed
 * read sets past and numbers its empty line count + 1 without raising count. finalFeed is taken
 * from the raw bytes once, at construction.
 */
#include "LoaderLines.h"

#include "LineReader.h"

LoaderLines::LoaderLines(const std::string& bytes)
    : stream(bytes),
      finalFeed(!bytes.empty() && bytes.back() == '\n') {}

std::string LoaderLines::read(int& number) {
    std::string line;
    if (ql::readLine(stream, line)) {
        number = ++count;
    } else {
        past = true;
        number = count + 1;
    }
    return line;
}
