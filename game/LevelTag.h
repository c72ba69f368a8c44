#ifndef LEVEL_TAG_H
#define LEVEL_TAG_H

/// One tag line of a level file: the tag and the kind of its value, which
/// decides the reader (and so the message a line without the tag logs).
struct LevelTag {
    enum Kind {
        INTEGER, ///< readIntTag: -1 when the tag is missing
        REAL,    ///< readRealTag: -1.0
        TEXT,    ///< readStringTag: empty text
        VECTOR,  ///< readVectorTag: (0, 0)
    };

    const char* tag;
    Kind kind;
    /// The value a new record of the kind holds (what the editor places):
    /// one that loads as a visible, working object. Unused for a list.
    const char* initial = "";
    /// Above 0, the tag is a list: as many lines as the INTEGER tag just
    /// before it says, of which the reader keeps the first listLimit. Past
    /// the end of the file every read is the same empty line, so the list
    /// stops there once listLimit lines have been read. A list is the last
    /// tag of its record.
    int listLimit = 0;

    bool isList() const { return listLimit > 0; }
    /// Whether a list goes on after `read` of its lines, the stream being
    /// good or not: past the end it stops once the reader keeps no more.
    bool listGoesOn(int read, bool streamGood) const { return streamGood || read < listLimit; }
};

#endif
