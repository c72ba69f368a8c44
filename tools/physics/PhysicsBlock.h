#ifndef PHYSICS_BLOCK_H
#define PHYSICS_BLOCK_H

#include <string>

/// The block of a page between the marker comments that holds the physics
/// tables: read, replaced, and compared line by line.
namespace PhysicsBlock {

constexpr const char* BEGIN = "<!-- physics-tables: begin -->";
constexpr const char* END = "<!-- physics-tables: end -->";

/// The text between the line of BEGIN and the line of END. False when a
/// marker is missing, repeated or the two are out of order.
bool extract(const std::string& page, std::string& block, std::string& problem);
/// The page with that text replaced by block; false as extract.
bool replace(const std::string& page, const std::string& block, std::string& updated, std::string& problem);
/// The lines where the page's block and the game's differ, each as its line
/// number in the block and both versions; empty when they are the same.
std::string difference(const std::string& onPage, const std::string& measured);

} // namespace PhysicsBlock

#endif
