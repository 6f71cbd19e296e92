#pragma once

#include <QString>
#include <functional>

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli branch-stock`: the branch stock list of --article written as the HTML page the dialog
// shows (or its PDF). Returns the exit code: 0, or 1 for an article that does not exist, a target that is
// not a regular file, a file that cannot be written whole or a statement that failed (the old file stays
// as it was then).
int RunBranchStockCommand(const CommandArguments& arguments, const Session& session,
                          DatabaseConnection& connection);

// Prints an HTML page to a PDF file with the print preview's pages (the user's .CFG holds the margins);
// false with a German reason. Installed by a build that has the widgets; without one --pdf is refused.
using PdfPrinter = std::function<bool(const QString& htmlFile, const QString& pdfFile, const QString& cfgFile,
                                      QString& error)>;
void SetPdfPrinter(PdfPrinter printer);
