#ifndef FUZZ_WORKSPACE_H
#define FUZZ_WORKSPACE_H

#include <cstddef>
#include <cstdint>
#include <string>

/// Where a fuzz target works: a private temporary directory, entered once at
/// start, holding links to the game's data (Resources, vGameOver.txt,
/// ql-font.ttf) so the real relative paths work, the log "quillon.log" and
/// the input file. Nothing is written anywhere else.
namespace fuzzworkspace {

/// Makes the directory, enters it, links the data and starts the log with
/// flushing on. Call once, from LLVMFuzzerInitialize.
void enter();

/// Writes the input's bytes to a file in the working directory; returns its
/// name. The log is emptied every few hundred inputs so a long run does not
/// fill the disk.
std::string writeInput(const uint8_t* data, size_t size);

} // namespace fuzzworkspace

#endif
