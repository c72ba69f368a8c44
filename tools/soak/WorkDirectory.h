#ifndef WORK_DIRECTORY_H
#define WORK_DIRECTORY_H

#include <string>

/// A private temporary working directory for a headless run: it holds links
/// to the game's data in root (Resources, Resource, vGameOver.txt, ql-font.ttf), so the
/// game's relative paths work, and receives the log. Removed at exit.
namespace workdirectory {

/// Makes the directory under /tmp and enters it. False (with errno set) when
/// it cannot be made, linked or entered.
bool enter(const std::string& root);

} // namespace workdirectory

#endif
