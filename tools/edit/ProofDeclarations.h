#ifndef PROOF_DECLARATIONS_H
#define PROOF_DECLARATIONS_H

#include <string>
#include <vector>

/// The "# requires:" and "# trap-ok:" lines of a proof, edited in place: the
/// proof's other lines (its words, level, hash, limit, runs) stay byte for
/// byte, a changed declaration keeps its line, a new one goes below the last
/// one (or above the "level" line). Each declaration is checked as the
/// explorer reads it, and a trap-ok line must name its trap in its own words.
class ProofDeclarations {
public:
    /// Reads the proof; false with the reason (a missing file, one that is
    /// not a replay).
    bool load(const std::string& path, std::string& error);
    /// The same from the proof's text.
    bool parse(const std::string& text, std::string& error);

    /// The declarations in file order, without "# " ("trap-ok: 1,2 3,4 pit").
    std::vector<std::string> list() const;
    /// Each false with the reason, changing nothing, when the declaration is
    /// not one the explorer understands or the index is not listed.
    bool add(const std::string& declaration, std::string& error);
    bool change(size_t index, const std::string& declaration, std::string& error);
    bool remove(size_t index, std::string& error);

    /// The proof's text as it stands.
    std::string text() const;
    /// Writes the text whole or not at all.
    bool save(const std::string& path, std::string& error) const;

    /// Why the declaration (without "# ") is not understood; empty when it is.
    static std::string problem(const std::string& declaration);
    /// The trap-ok declaration of the cells between two corners (in any
    /// order), with its words.
    static std::string trapOk(int x0, int y0, int x1, int y1, const std::string& words);

private:
    /// Indices in lines of the declarations.
    std::vector<size_t> declarations() const;

    std::vector<std::string> lines;
    /// The text ended with a line end.
    bool finalNewline = true;
};

#endif
