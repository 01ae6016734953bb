#pragma once
// Where a generation writes: the page name and the folders for the mode,
// found after the checks and the question every publishing editor asks the
// same way. Activity pages, server pages and the users site all come here;
// where they differ on purpose (where a preview goes, whether the folder
// they replace goes before or after the new one is built) they say so in
// TargetOptions.
#include "formkit/guard.h"
#include "shell/file_writes.h"
#include "shell/publish_mode.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace formkit {
class Form;
}

namespace pagekit {

// Shows or hides the editor's progress panel (PanelProgreso).
void ShowProgressPanel(formkit::Form &form, bool visible);

// Refuses what the author gave: the tab in front (none when tab is empty),
// the progress panel hidden, the message in an error box and the warning
// frame around the field to fill in (none when fieldName is empty).
void RefuseInput(formkit::Form &form, const QString &message, const QString &fieldName,
                 const QString &tab = QStringLiteral("Actividade"));
// Refuses a field left empty: "EscribaDatos" naming the field, which flashes.
void RefuseEmptyField(formkit::Form &form, const QString &fieldName,
                      const QString &tab = QStringLiteral("Actividade"));

// A refusal of an input check about one field: the publishing flow shows it
// as RefuseInput does, the field marked, so the teacher sees where to look.
class FieldRefusal : public formkit::Error
{
public:
    FieldRefusal(QString message, QString field)
        : formkit::Error(std::move(message)), m_field(std::move(field))
    {}
    const QString &field() const { return m_field; }

private:
    QString m_field;
};

// "DDMMYYYYhhnnss".
QString TimeStamp(const QDateTime &time);

// The publishing folder named in the field exists when this returns true: one
// that does not exist yet is made once the teacher agrees ("MCrearCarpeta").
// False, the progress panel hidden, when the teacher said no; refused
// ("MDirectorio", the field marked) when the name is taken by a file, and
// an error when the folder cannot be made. An empty field is left to the caller.
bool EnsurePublishFolder(formkit::Form &form, const QString &fieldName,
                         const QString &tab = QStringLiteral("Actividade"));

// A page name may become a folder that is later replaced, so it must be a
// plain name: not empty, not starting with ".", no separator.
bool IsSafePageName(const QString &name);

// The activity folder for a page name below an output folder, or empty when
// the name is unsafe or the result would lie outside that folder.
QString ActivityFolderFor(const QString &outputFolder, const QString &pageName);

enum class PreviewPlace {
    // Activity pages: the local server's TempPlexon when there is a local
    // server, else the program's Temp folder.
    LocalServerOrTemp,
    // Server pages run only on a server: the local server's TempPlexon, and
    // no preview at all without one.
    LocalServer,
};

// What a publication over an existing folder does with what its users stored
// there, as the question before it says.
enum class StoredData {
    // Nothing is kept for them: the question speaks of the pages alone.
    None,
    // What they stored stays (and whatever would be lost is asked apart).
    Kept,
};

struct TargetOptions
{
    // The page name of a preview.
    QString previewName;
    PreviewPlace previewPlace = PreviewPlace::LocalServerOrTemp;
    // Only the latest preview is kept on the local server: the others go
    // before this one is written, all but keepInPreviews (the users site a
    // server page copies into itself).
    bool clearPreviews = true;
    QString keepInPreviews;
    // The tab brought to the front when the author's input is refused.
    QString inputTab = QStringLiteral("Actividade");
    // Server pages are written straight into their folder: the folder they
    // replace is deleted as soon as the author agrees (a preview's without a
    // question), and their messages name it output + "/" + name. Activity
    // pages are built beside it and swapped in at the end.
    bool writeInPlace = false;
    // What the question over an existing folder says of what its users stored.
    StoredData stored = StoredData::None;
};

struct PublishTarget
{
    QString pageName;
    // The folder the page folder goes into: the output folder field, the
    // preview place, or Temp for a package.
    QString outputFolder;
    // outputFolder + "/" + pageName + "/", cleaned.
    QString activityFolder;
    // The package file of a SCORM or Moodle package, else empty.
    QString packagePath;
    // The page folder as the messages name it.
    QString shownFolder;
};

// Finds the page name and folders for the mode: the package file dialog
// "GardaZIP" for SCORM and Moodle, the preview place, or the output folder
// field DirectorioGardar and the sanitised name field Iniciais (written back
// once accepted). Refusals ("MDirectorio", "EscribaDatos") are shown here;
// empty when the generation must stop, the progress panel then hidden.
std::optional<PublishTarget> ResolveTarget(formkit::Form &form, shell::PublishMode mode,
                                           const TargetOptions &options);

// The question before a publication replaces the pages in folder: it names
// the folder, says that its pages are replaced and, where the publication
// keeps what its users stored, that that stays. True for yes, its default;
// a no leaves the status note that nothing was published.
bool ConfirmReplacingFolder(const QString &folder, StoredData stored);

// An existing page folder is replaced only after ConfirmReplacingFolder is
// answered yes in a folder publication; with writeInPlace it is then deleted
// (throws formkit::Error when it cannot be). False when the author said no,
// the progress panel then hidden.
bool ConfirmReplacing(formkit::Form &form, shell::PublishMode mode, const PublishTarget &target,
                      const TargetOptions &options);

// The folder a publication writes its new pages straight into, while the pages it replaces wait
// beside it: the old folder is renamed to aside (a name no page has, on the same disk) and the
// folders of it the new pages keep (paths relative to it, with what the users stored in them)
// move into the folder made afresh in its place. Unless completed, the old folder comes back
// when this goes, whatever stopped the publication: every file the publication wrote into the
// kept folders is put back as it was (shell::FolderChanges, its originals kept beside aside), the
// kept folders move back into it and it takes its place again, and what was written meanwhile is
// deleted. Where no folder stood, the folder made for the publication goes. So a publication
// either completes or leaves the previous site as it was.
class ReplacedFolder
{
public:
    // Sets folder aside (or makes it, where there is none); throws formkit::Error, with nothing
    // changed, when it cannot be.
    ReplacedFolder(QString folder, QString aside, QStringList kept);
    ~ReplacedFolder();
    ReplacedFolder(const ReplacedFolder &) = delete;
    ReplacedFolder &operator=(const ReplacedFolder &) = delete;
    // Throws formkit::Error when the disk was too full for a file the publication copied (a copy
    // it let go): the new pages are not whole.
    void refuseIfDiskFilled() const;
    // The new pages are complete: the old folder is deleted.
    void complete();

private:
    void restore();
    QString m_folder;
    QString m_aside;
    QStringList m_kept;
    bool m_fresh = false;
    bool m_done = false;
    std::unique_ptr<shell::FolderChanges> m_changes;
};

// What a publication killed while it replaced folder left beside it is gone, and nothing of what
// its users stored with it: each of asides (the site it set aside, the new pages of one it was
// putting back) gives folder what folder lacks, the whole of it where folder is gone, and is then
// deleted, as is each of dropped (what no page needs any more: the copies of files it kept to put
// back) and every part a write left below folder (shell::IsLeftPart). A publication over folder
// calls this first, so it reads and keeps the site as the killed one found it.
void FinishKilledReplacement(const QString &folder, const QStringList &asides, const QStringList &dropped);

// Before a publication over a folder drops what users stored there: the
// places (by the names the teacher knows them by) are said in words
// ("PerdeResultados") and the author is asked. True when nothing is lost or
// he agrees; a No says in the status line that nothing was published.
bool ConfirmDroppingResults(const QStringList &places);

// What the publishers share: the folder without its closing "/", the error of a file that cannot
// be written ("MErroGravar" and the path), and the editor's progress when it shows one.
namespace publishing {
QString withoutSlash(const QString &folder);
formkit::Error writeError(const QString &path);
void progress(formkit::Form &form, int n);
} // namespace publishing

} // namespace pagekit
