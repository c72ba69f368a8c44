#ifndef FUZZ_WORKSPACE_H
#define FUZZ_WORKSPACE_H

#include <cstddef>
#include <cstdint>
#include <string>

/// Where a fuzz target works: a private temporary directory, entered once at
/// start, holding links to the game's data (Resources, Resource, vGameOver.txt,
/// ql-font.ttf) so the real relative paths work, the log "quillon-fuzz.log" and
/// the input file. Nothing is written anywhere else.
namespace fuzzworkspace {

/// Makes the directory, enters it, links the data and starts the log with
/// flushing on. Call once, from LLVMFuzzerInitialize, with its arguments:
/// relative paths among them (inputs, corpus folders, -dict=, -artifact_prefix=)
/// are made absolute first, and crash files go to the directory the fuzzer
/// was started in unless -artifact_prefix says otherwise. The program itself
/// must be named by an absolute path for -merge and -fork, whose child
/// processes start it again.
void enter(int* argc, char*** argv);

/// Writes the input's bytes to a file in the working directory; returns its
/// name. The log is emptied every few hundred inputs so a long run does not
/// fill the disk.
std::string writeInput(const uint8_t* data, size_t size);

} // namespace fuzzworkspace

#endif
