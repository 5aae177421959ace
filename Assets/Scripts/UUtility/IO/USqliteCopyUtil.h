#pragma once

#include <string_view>

namespace Assets::Scripts::UUtility::IO {

// Copies a database file from the packaged (read-only) files folder to the persistent data folder.
class USqliteCopyUtil {
public:
    USqliteCopyUtil() = delete;

    // Copies packaged folder + "/" + dbName over persistent data folder + "/" + dbName. A missing
    // plain source gives the log line "ERROR: the file DB named <dbName> doesn't exist in the
    // PackedFiles Folder, please copy it there." and leaves the destination alone. A source reached
    // through an address ("://", as inside a phone's package) cannot be read by this engine: it
    // counts as a failed read, so nothing is written or reported.
    // A name that could leave the data folder (a ".." part, a leading "/", a NUL) is refused with an
    // error line, as is a copy while there is no data folder. The copy goes to a temporary file in
    // the destination's folder first and then replaces the destination, so a failed copy never
    // leaves half a database behind.
    static void SqliteFileCopyOverwrite(std::string_view dbName);

    // Whether persistent data folder + "/" + dbName names an existing file.
    static bool IsDB_Exists(std::string_view dbName);
};

}  // namespace Assets::Scripts::UUtility::IO
