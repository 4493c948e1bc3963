#pragma once
// An empty paragraph right after a table: Qt's layout hides it whatever its format, where a word
// processor shows an empty line. One that holds only a zero-width space without a bookmark shows
// as the empty line it is; the space is invisible in the saved files and read back as written.

class QTextBlock;
class QTextCursor;

namespace richtext {

// Puts the space into the cursor's paragraph when that is an empty one right after a table
// (true then).
bool KeepEmptyLineAfterTable(QTextCursor& cursor);
bool IsKeptEmptyLineAfterTable(const QTextBlock& block);
// Takes the space out again: the paragraph goes back to the table.
void ReleaseEmptyLineAfterTable(const QTextBlock& block);

}  // namespace richtext
