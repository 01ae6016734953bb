// Where a generation writes, as activity pages, server pages and the users
// site each ask for it: the same refusals, and previews on the local server.
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/publish_target.h"
#include "shell/file_writes.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using testsupport::Ask;

namespace {

// The options each kind of page passes, and the tab it shows on a refusal.
struct PageKind
{
    const char *label;
    pagekit::TargetOptions options;
    // For a kind whose options name no input tab, this is simply the tab the test had open before
    // the refusal.
    QString tabAfterRefusal;
};

// The kinds come in a fixed order, activity page, server page, users site, and the preview test
// pairs its expected results with them by index. usersSite is the folder a server page must spare
// among the previews; the refusal test passes an empty one because it publishes to a folder and
// makes no preview.
QList<PageKind> pageKinds(const QString &usersSite)
{
    // Only the preview name is set, so this kind also checks the defaults of TargetOptions: a
    // refusal opens the tab Actividade, and a preview may go to the temporary folder when there is
    // no local server.
    pagekit::TargetOptions activity;
    activity.previewName = QStringLiteral("inTest15052024103015");

    pagekit::TargetOptions serverPage;
    serverPage.previewName = QStringLiteral("chat");
    serverPage.previewPlace = pagekit::PreviewPlace::LocalServer;
    serverPage.keepInPreviews = usersSite;
    // With no input tab named, a refusal must leave the open tab alone, hence the expected Outra,
    // which the test opens beforehand.
    serverPage.inputTab.clear();
    serverPage.writeInPlace = true;

    // Starts as a copy of the server page, so it keeps the local server as its only preview place
    // and writeInPlace; a change to serverPage above reaches this kind too.
    pagekit::TargetOptions site = serverPage;
    site.previewName = QStringLiteral("xestUsr");
    site.clearPreviews = false;
    site.keepInPreviews.clear();
    site.inputTab = QStringLiteral("TabSheet1");

    return {{"activity page", activity, QStringLiteral("Actividade")},
            {"server page", serverPage, QStringLiteral("Outra")},
            {"users site", site, QStringLiteral("TabSheet1")}};
}

// A bare form stands in for an editor. Its widgets carry the object names by which the fields, the
// tabs, the progress panel and the outline are looked up, so renaming one here breaks the tests.
class PublishTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_out.isValid() && m_server.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        m_form = std::make_unique<formkit::Form>(QStringLiteral("TestEditorW"));
        m_tabs = m_form->add<QTabWidget>(QStringLiteral("PageControl1"), formkit::Kind::Other,
                                         m_form.get());
        for (const char *name : {"Actividade", "TabSheet1", "Outra"}) {
            auto *tab = m_form->add<formkit::TabSheet>(QString::fromLatin1(name),
                                                       formkit::Kind::TabSheet, m_tabs);
            tab->attach(m_tabs, QString::fromLatin1(name));
        }
        m_folder = m_form->add<QLineEdit>(QStringLiteral("DirectorioGardar"), formkit::Kind::Edit,
                                          m_form.get());
        m_name =
            m_form->add<QLineEdit>(QStringLiteral("Iniciais"), formkit::Kind::Edit, m_form.get());
        // A known place for the field lets the outline be checked around it: 10, 40, 100 x 20 must
        // give an outline at 9, 39 of 102 x 22.
        m_name->setGeometry(10, 40, 100, 20);
        m_panel = m_form->add<QWidget>(QStringLiteral("PanelProgreso"), formkit::Kind::Panel,
                                       m_form.get());
        m_outline = m_form->add<formkit::Shape>(QStringLiteral("Chivato"), formkit::Kind::Shape,
                                                m_form.get());
    }
    void TearDown() override
    {
        // The server folder is a global that would otherwise carry over into the next test. The
        // form goes while the installation is still in use.
        shell::ServerFolder.clear();
        m_form.reset();
        testsupport::LeaveInstallation();
    }
    // Hidden entries count, so a leftover whose name begins with a dot is noticed too. QDir sorts
    // by name, which is why expected lists are written in alphabetical order. A folder that does
    // not exist gives an empty list, just like an empty one.
    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    QTemporaryDir m_server;
    std::unique_ptr<formkit::Form> m_form;
    // These point to widgets in the tree of m_form and are not to be used once TearDown has reset
    // it.
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_name = nullptr;
    QWidget *m_panel = nullptr;
    formkit::Shape *m_outline = nullptr;
};

TEST_F(PublishTargetTest, EveryKindOfPageRefusesAMissingFolderOrAnUnsafeNameTheSameWay)
{
    // Each case has one fault only, so the message and the outlined field are unambiguous. Spaces
    // around a name do not help it: three spaces count as no name, and " .hidden " is refused for
    // its leading dot.
    const struct
    {
        QString folder, name, key, field;
    } cases[] = {
        {m_out.path(), "", "EscribaDatos", "Iniciais"},
        {m_out.path(), "   ", "EscribaDatos", "Iniciais"},
        {m_out.path(), ".", "EscribaDatos", "Iniciais"},
        {m_out.path(), "..", "EscribaDatos", "Iniciais"},
        {m_out.path(), " .hidden ", "EscribaDatos", "Iniciais"},
        {"", "page", "MDirectorio", "DirectorioGardar"},
    };
    for (const PageKind &kind : pageKinds({})) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.label) + ", name '" + c.name.toStdString() + "'");
            m_folder->setText(c.folder);
            m_name->setText(c.name);
            // Every case starts from the opposite of what a refusal must leave: another tab open,
            // the progress panel shown, the outline hidden. Otherwise the checks below could pass
            // on what the previous case left behind.
            m_tabs->setCurrentWidget(m_form->find<QWidget>(QStringLiteral("Outra")));
            m_panel->setVisible(true);
            m_outline->hide();
            testsupport::DialogScript script;
            EXPECT_FALSE(pagekit::ResolveTarget(*m_form, shell::PublishMode::Folder, kind.options));
            EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText(c.key)});
            EXPECT_EQ(m_tabs->currentWidget()->objectName(), kind.tabAfterRefusal);
            // The form is never shown, so isVisible() would be false whatever happened;
            // isVisibleTo() tells whether the panel would show along with the form.
            EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
            const auto *field = m_form->find<QWidget>(c.field);
            EXPECT_TRUE(m_outline->isVisibleTo(m_form.get()));
            EXPECT_EQ(m_outline->geometry(), field->geometry().adjusted(-1, -1, 1, 1));
            EXPECT_EQ(m_name->text(), c.name) << "a refused name is left as typed";
            // A refusal comes before anything is written, so not even an empty folder may appear.
            EXPECT_EQ(entries(m_out.path()), QStringList());
        }
    }
}

TEST_F(PublishTargetTest, APreviewOnTheLocalServerKeepsWhatItsKindOfPageNeeds)
{
    const QString previews = m_server.path() + QStringLiteral("/TempPlexon/");
    const QString usersSite = QFileInfo(previews + QStringLiteral("aula")).absoluteFilePath();
    // Row i belongs to kind i of pageKinds(), so both must keep the same order.
    const struct
    {
        QStringList left;
    } expected[] = {
        // An activity page keeps no earlier preview.
        {{}},
        // A server page keeps the users site it copies.
        {{"aula"}},
        // The users site clears nothing but its own earlier preview.
        {{"aula", "chat", "inTest15052024103015"}},
    };
    const QList<PageKind> kinds = pageKinds(usersSite);
    for (int i = 0; i < kinds.size(); ++i) {
        const PageKind &kind = kinds[i];
        SCOPED_TRACE(kind.label);
        // Set again on every pass, because the end of the pass clears it.
        shell::ServerFolder = m_server.path();
        // One folder for the users site and one earlier preview under each kind's own preview
        // name, so that each pass can tell clearing its own from clearing the others.
        for (const char *page : {"aula", "chat", "inTest15052024103015", "xestUsr"})
            ASSERT_TRUE(testsupport::writeFile(
                previews + QString::fromLatin1(page) + QStringLiteral("/index.php"), "old"));
        testsupport::DialogScript script;
        const auto target =
            pagekit::ResolveTarget(*m_form, shell::PublishMode::Preview, kind.options);
        // Must stop the test here, since target is dereferenced below.
        ASSERT_TRUE(target);
        EXPECT_EQ(target->pageName, kind.options.previewName);
        EXPECT_EQ(target->activityFolder,
                  QDir::cleanPath(previews + kind.options.previewName) + QLatin1Char('/'));
        EXPECT_TRUE(
            pagekit::ConfirmReplacing(*m_form, shell::PublishMode::Preview, *target, kind.options));
        EXPECT_TRUE(script->asked().isEmpty()) << "a preview asks nothing";
        // Checked after both calls, by which time the kind's own earlier preview is gone as well:
        // the server page loses chat, inTest15052024103015 and xestUsr and keeps aula, while the
        // users site loses only xestUsr.
        EXPECT_EQ(entries(previews), expected[i].left);
        for (const char *page : {"aula", "chat", "inTest15052024103015", "xestUsr"})
            QDir(previews + QString::fromLatin1(page)).removeRecursively();

        // Without a local server, only an activity page has somewhere else to go.
        shell::ServerFolder.clear();
        // Shown again so that its hiding can be put down to the second call.
        m_panel->setVisible(true);
        const auto elsewhere =
            pagekit::ResolveTarget(*m_form, shell::PublishMode::Preview, kind.options);
        if (kind.options.previewPlace == pagekit::PreviewPlace::LocalServerOrTemp) {
            ASSERT_TRUE(elsewhere);
            EXPECT_EQ(elsewhere->outputFolder, m_program.path() + QStringLiteral("Temp"));
        } else {
            EXPECT_FALSE(elsewhere);
            EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
        }
        // The same script has listened since the start of the pass, so this also covers the
        // missing server: that refusal hides the panel but opens no dialog.
        EXPECT_TRUE(script->asked().isEmpty());
    }
}

// A site set aside while its replacement is written is refused by its top folder's rules (Apache
// reads them; every other server refuses its hidden name), and comes back with its own rules, to
// the byte: when the publication fails, and when the next one finishes what a killed one left.
TEST_F(PublishTargetTest, ASiteSetAsideIsRefusedAndComesBackWithItsOwnRules)
{
    // The fast style forks the child from this very point, so it works on the folders made here
    // and the parent finds what it left. The threadsafe style would run the test anew in the
    // child, with a temporary folder of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir out;
    const QString site = out.filePath(QStringLiteral("troca"));
    const QString aside = out.filePath(QStringLiteral(".troca-0123456789abcdef"));
    // An empty array means a site with no .htaccess at all, not an empty file. In that pass a
    // refusal left behind after the return would show as an extra file in the comparison.
    for (const QByteArray &own : {QByteArray(), QByteArray("Options -Indexes\n")}) {
        SCOPED_TRACE(own.toStdString());
        QDir(site).removeRecursively();
        ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/index.php"), "<?php echo 'old';"));
        if (!own.isEmpty())
            ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/.htaccess"), own));
        const QMap<QString, QByteArray> before = testsupport::fileBytesBelow(site);
        {
            // Leaving this block without reporting success is the failed publication: the
            // destructor must drop the new page and bring the old site back.
            pagekit::ReplacedFolder replaced(site, aside, {});
            const QByteArray rules = testsupport::readFile(aside + QStringLiteral("/.htaccess"));
            EXPECT_TRUE(rules.contains("\nRequire all denied\n")) << rules.toStdString();
            // The refusal takes the place of the site's own rules while it is aside; it is not
            // added to them.
            EXPECT_FALSE(rules.contains("Options"));
            ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/index.php"), "<?php echo 'new';"));
        }
        EXPECT_EQ(testsupport::fileBytesBelow(site), before);
        EXPECT_FALSE(QFileInfo::exists(aside));

        // _Exit runs no destructors, so the child ends as a killed program would, with the site
        // still set aside on disk.
        EXPECT_EXIT(
            {
                pagekit::ReplacedFolder killed(site, aside, {});
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        // Proves that the site really was left aside; without this the recovery below might have
        // nothing to do and the comparison would still pass.
        ASSERT_TRUE(QFileInfo(aside + QStringLiteral("/index.php")).isFile());
        pagekit::FinishKilledReplacement(site, {aside}, {});
        EXPECT_EQ(testsupport::fileBytesBelow(site), before);
        EXPECT_FALSE(QFileInfo::exists(aside));
    }
}

// While a site is set aside its top folder never lacks rules: at every file the setting aside
// puts in place (where a kill would stop it), the site's own rules or the refusal are there, and
// the next publication finds the site as it was, to the byte.
TEST_F(PublishTargetTest, ASiteBeingSetAsideIsNeverWithoutItsTopRules)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir out;
    const QString site = out.filePath(QStringLiteral("troca"));
    const QString aside = out.filePath(QStringLiteral(".troca-0123456789abcdef"));
    const QString rules = site + QStringLiteral("/.htaccess");
    ASSERT_TRUE(testsupport::writeFile(site + QStringLiteral("/index.php"), "<?php echo 'old';"));
    ASSERT_TRUE(testsupport::writeFile(rules, "Options -Indexes\n"));
    const QMap<QString, QByteArray> before = testsupport::fileBytesBelow(site);
    int steps = 0;
    {
        // Declared outside the inner block so that it outlives the rename hook: steps then counts
        // the renames of the setting aside alone, not those of the return.
        std::unique_ptr<pagekit::ReplacedFolder> replaced;
        {
            const shell::HeldAtRename held([&](const QString &, const QString &) {
                ++steps;
                EXPECT_TRUE(QFileInfo(rules).isFile()) << "at step " << steps;
            });
            replaced = std::make_unique<pagekit::ReplacedFolder>(site, aside, QStringList());
        }
        EXPECT_TRUE(testsupport::readFile(aside + QStringLiteral("/.htaccess")).contains("Require all denied"));
    }
    EXPECT_EQ(testsupport::fileBytesBelow(site), before);
    // With no step counted the loop below would not run and the test would prove nothing.
    ASSERT_GE(steps, 1);
    // Kills the setting aside at each rename in turn. With two steps, the first child ends at
    // rename 1, and the second lets that one pass and ends at rename 2. Exit code 1 means the nth
    // rename never came, which fails the check.
    for (int nth = 1; nth <= steps; ++nth) {
        SCOPED_TRACE(nth);
        EXPECT_EXIT(
            {
                int n = 0;
                const shell::HeldAtRename kill([&](const QString &, const QString &) {
                    if (++n == nth)
                        std::_Exit(0);
                });
                pagekit::ReplacedFolder killed(site, aside, {});
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
        // Looked at before the recovery, so it is the state the kill itself left.
        EXPECT_TRUE(QFileInfo(rules).isFile());
        // Also readies the next round, which needs the site whole and in place again.
        pagekit::FinishKilledReplacement(site, {aside}, {});
        EXPECT_EQ(testsupport::fileBytesBelow(site), before);
        EXPECT_FALSE(QFileInfo::exists(aside));
    }
}

} // namespace
