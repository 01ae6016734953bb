// Publishes the server pages of every type that writes PHP into <out>/0, <out>/1, ... under one
// layout: twice with other values of the teacher's (texts, names, numbers and choices), once
// with empty texts, then in every other language of the program, since the scripts hold texts
// of its language too. shapes.php then reads them all and keeps, for every script, what stays
// and where a value goes. Every server page type is published with its new editor's options,
// once with all its options on and once with all off; packages with and without their report,
// messages and users site; a web space with a package and a comments page, and without the package.
//
// script_shapes <installation folder> <out folder> [run]

#include "formkit/form.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_editor.h"
#include "packages/paquete/paquete_pages.h"
#include "server/usuarios/users_site.h"
#include "server/usuarios/usuarios_editor.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/settings.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

namespace {

// Answers every question No and keeps the errors, which are printed.
class QuietDialogs : public formkit::Dialogs
{
public:
    QStringList errors;
    bool confirm(const QString &) override { return false; }
    void information(const QString &) override {}
    void warning(const QString &text) override { errors << text; }
    void error(const QString &text) override { errors << text; }
    bool runFileDialog(formkit::FileDialog &) override { return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> chooseColor(int) override { return std::nullopt; }
    int runModal(QDialog &) override { return 0; }
};

QuietDialogs *quiet = nullptr;

// Opens nothing: a published page is not shown.
class NoBrowser : public formkit::Browser
{
public:
    bool open(const QUrl &) override { return true; }
};

// A teacher's name of run (0 or 1): the two runs' values differ in their first and last
// characters, so that what the writer puts around a value is told apart from the value.
QString sentinel(int run, int n)
{
    return (run == 0 ? QStringLiteral("xa%1y") : QStringLiteral("zb%1w")).arg(n);
}

// A teacher's text of run: in run 1 with a "/", which a writer that makes a name of it takes
// out (shapes.php then keeps that value from climbing out of a folder).
QString text(int run, int n)
{
    return (run == 0 ? QStringLiteral("xa%1y") : QStringLiteral("zb%1/w")).arg(n);
}

// A number within the field's range whose first and last digits differ between the runs.
int number(const QSpinBox &spin, int run)
{
    static const int candidates[][2] = {{13, 24}, {2, 7}, {102, 213}, {1203, 2314}, {0, 1}};
    for (const auto &pair : candidates)
        if (pair[0] >= spin.minimum() && pair[1] <= spin.maximum())
            return pair[run];
    return run == 0 ? spin.minimum() : spin.maximum();
}

bool named(const QObject &o)
{
    return !o.objectName().isEmpty() && !o.objectName().startsWith(QLatin1String("qt_"));
}

enum class Options { Defaults, On, Off };

// Every text field, text, number and list of the editor set to the values of set (0 and 1, or 2
// for empty texts); the folders and the page's name are set apart. Every check box is as a new
// editor has it, on or off.
void fill(formkit::Form &form, int set, Options options)
{
    const auto value = [set](int n) { return set == 2 ? QString() : text(set, n); };
    int n = 0;
    for (QLineEdit *edit : form.findChildren<QLineEdit *>()) {
        if (qobject_cast<formkit::DirectoryEdit *>(edit->parentWidget()) || edit->isReadOnly() || !named(*edit))
            continue;
        ++n;
        edit->setText(value(n));
    }
    for (QTextEdit *edit : form.findChildren<QTextEdit *>())
        if (!edit->isReadOnly() && named(*edit))
            edit->setPlainText(value(++n));
    for (QSpinBox *spin : form.findChildren<QSpinBox *>())
        if (named(*spin))
            spin->setValue(number(*spin, set == 1 ? 1 : 0));
    // Lists give their last choice in run 1 (sizes, limits), a new editor's otherwise.
    for (QComboBox *combo : form.findChildren<QComboBox *>())
        if (named(*combo) && combo->count() > 1 && combo->isEnabled())
            combo->setCurrentIndex(set == 1 ? combo->count() - 1 : combo->currentIndex());
    if (options != Options::Defaults)
        for (QCheckBox *box : form.findChildren<QCheckBox *>())
            box->setChecked(options == Options::On);
}

void setFolder(formkit::Form &form, const char *name, const QString &path)
{
    // Made first, as a teacher agrees to when asked.
    QDir().mkpath(path);
    if (auto *folder = form.find<formkit::DirectoryEdit>(QString::fromLatin1(name)))
        folder->setText(path);
}

void setText(formkit::Form &form, const char *name, const QString &text)
{
    if (auto *edit = form.find<QLineEdit>(QString::fromLatin1(name)))
        edit->setText(text);
}

void report(const QString &what)
{
    for (const QString &e : quiet->errors)
        std::fprintf(stderr, "script_shapes: %s: %s\n", qPrintable(what), qPrintable(e));
    quiet->errors.clear();
}

// A users site of two teachers and two pupils; its folder. Logins and passwords are names,
// the people's, courses' and groups' names texts.
QString publishUsers(int run, const QString &folder)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("USUARIOS"));
    std::unique_ptr<formkit::Form> users(shell::OperationsOf(*type).createEditor());
    fill(*users, run, Options::Defaults);
    // The administrator's login and password are names, his name a text.
    setText(*users, "Edit1", text(run == 2 ? 0 : run, 10));
    setText(*users, "Edit2", sentinel(run == 2 ? 0 : run, 11));
    setText(*users, "Edit3", sentinel(run == 2 ? 0 : run, 12) + QStringLiteral("P4ss"));
    // Users and the site's name are never empty: the empty run keeps run 0's.
    if (run == 2)
        run = 0;
    auto &handlers = *server::UsuariosEditor::of(*users);
    for (int i = 0; i < 2; ++i) {
        setText(*users, "NomeCoProfe", text(run, 100 + i));
        setText(*users, "NomeUsuProfe", sentinel(run, 110 + i));
        setText(*users, "ContraProfe", sentinel(run, 120 + i) + QStringLiteral("P4ss"));
        handlers.PalabraAceptarClick();
    }
    setText(*users, "NomeCurso", text(run, 160));
    handlers.SpeedButton8Click();
    setText(*users, "NomeGrupo", text(run, 161));
    handlers.SpeedButton9Click();
    // One pupil with a course, a group and a teacher, one without.
    for (int i = 0; i < 2; ++i) {
        handlers.PageControl1Change();
        setText(*users, "NomeCoAlumnos", text(run, 130 + i));
        setText(*users, "NomeUsuAlumnos", sentinel(run, 140 + i));
        setText(*users, "contraAlumnos", sentinel(run, 150 + i) + QStringLiteral("P4ss"));
        for (const char *list : {"cCursoEdit", "cGrupoEdit", "ComboProfeEdit"})
            if (auto *combo = users->find<QComboBox>(QString::fromLatin1(list)))
                combo->setCurrentIndex(i == 0 ? 1 : 0);
        handlers.SpeedButton6Click();
    }
    const QString initials = sentinel(run, 99);
    setFolder(*users, "DirectorioGardar", folder);
    setText(*users, "Iniciais", initials);
    server::GenerateUsersSite(*users, shell::PublishMode::Folder);
    report(QStringLiteral("USUARIOS"));
    return folder + QLatin1Char('/') + initials;
}

// A word search of three words into folder; its page.
QString publishWordSearch(const QString &name, const QString &folder)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("SOPA"));
    std::unique_ptr<formkit::Form> form(shell::OperationsOf(*type).createEditor());
    auto *words = form->find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    const char *const sample[] = {"CASA", "LUA", "MAR"};
    for (int row = 1; row <= 3; ++row) {
        words->setCell(0, row, QString::fromLatin1(sample[row - 1]));
        words->setCell(1, row, QString::fromLatin1(sample[row - 1]));
        words->setCell(5, row, QString::fromLatin1(sample[row - 1]));
    }
    setFolder(*form, "DirectorioGardar", folder);
    setText(*form, "Iniciais", name);
    QDir().mkpath(folder);
    shell::OperationsOf(*type).generatePages(*form, shell::PublishMode::Folder, type->generateTakesSiteFlag);
    report(QStringLiteral("SOPA"));
    return folder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".htm");
}

// Packages of two word searches, with and without the report, the messages and the users site;
// a web space with one of them and a comments page behind the users site. Their folders hold the names
// of the teacher's.
void publishSites(int run, const QString &out, const QString &users, const QString &comments)
{
    const int set = run == 2 ? 0 : run;
    // The most points of each activity differ too: run 1 has pages that name none around one that does.
    QStringList pages = {publishWordSearch(QStringLiteral("sopa"), out + QStringLiteral("/acts")),
                         publishWordSearch(QStringLiteral("sopb"), out + QStringLiteral("/acts"))};
    if (set == 1) {
        QDir().mkpath(out + QStringLiteral("/acts/nota"));
        QFile note(out + QStringLiteral("/acts/nota/nota.htm"));
        if (note.open(QIODevice::WriteOnly))
            note.write("<!DOCTYPE html><html><body><p>Nota</p></body></html>\n");
        note.close();
        pages = {note.fileName(), pages[0], note.fileName()};
    }
    QString tracked;
    // Bits of config: the report, the messages, the users site.
    for (int config = 0; config < 8; ++config) {
        std::unique_ptr<formkit::Form> form(shell::OperationsOf(*shell::FindActivityType(QStringLiteral("PAQUETE"))).createEditor());
        auto &package = *qobject_cast<packages::TAPaqueteW *>(form.get());
        fill(package, run, Options::Defaults);
        for (int row = 1; row <= pages.size(); ++row) {
            formkit::StringGrid *t = package.TablaArquivos();
            // A package's activities need their titles.
            t->setCell(packages::paquete::TitleColumn, row, sentinel(set, 200 + row));
            t->setCell(packages::paquete::PageColumn, row, pages[row - 1]);
            t->setCell(packages::paquete::SequenceColumn, row, QStringLiteral("X"));
            t->setCell(packages::paquete::HeightColumn, row, QStringLiteral("420"));
        }
        for (const auto &[box, bit] : {std::pair{"Autoavaliacion", 1}, std::pair{"userGoTo", 2}, std::pair{"Mensaxe", 2}})
            if (auto *b = package.find<QAbstractButton>(QString::fromLatin1(box)))
                b->setChecked(config & bit);
        if (config & 4)
            setFolder(package, "DirectorioUsuarios", users);
        const QString folder = out + QStringLiteral("/PAQUETE/") + QString::number(config);
        QDir().mkpath(folder);
        setFolder(package, "Directorio", folder);
        setText(package, "Directorio", folder);
        setText(package, "Iniciais", sentinel(set, 97));
        packages::paquete::GeneratePages(package, shell::PublishMode::Folder);
        report(QStringLiteral("PAQUETE %1").arg(config));
        if (config == 0)
            tracked = folder + QLatin1Char('/') + sentinel(set, 97) + QLatin1Char('/') + sentinel(set, 97) + QStringLiteral(".htm");
    }

    std::unique_ptr<formkit::Form> form(shell::OperationsOf(*shell::FindActivityType(QStringLiteral("EWMENU"))).createEditor());
    auto &ew = *qobject_cast<webspace::TEWmenuW *>(form.get());
    fill(ew, run, Options::Defaults);
    ew.find<QCheckBox>(QStringLiteral("AmosaMenu"))->setChecked(true);
    setText(ew, "MenuTexto", sentinel(set, 301));
    ew.SpeedButton2Click();
    setText(ew, "MenuTexto", sentinel(set, 302));
    ew.SpeedButton2Click();
    ew.Arbol()->setCurrentItem(ew.Arbol()->topLevelItem(0));
    ew.ArbolClick();
    setText(ew, "SubMenuTexto", sentinel(set, 303));
    ew.SpeedButton1Click();
    formkit::StringGrid &data = *ew.datos();
    for (int row = 0; row < data.rowCount(); ++row) {
        if (data.cell(webspace::ewmenu::KeyColumn, row).isEmpty())
            continue;
        const QString label = data.cell(webspace::ewmenu::LabelColumn, row);
        if (label == sentinel(set, 303)) {
            data.setCell(webspace::ewmenu::KindColumn, row, QStringLiteral("4"));
            data.setCell(webspace::ewmenu::TargetColumn, row, QStringLiteral("2"));
            data.setCell(webspace::ewmenu::ContentColumn, row, tracked);
        } else if (label == sentinel(set, 302)) {
            data.setCell(webspace::ewmenu::KindColumn, row, QStringLiteral("5"));
            data.setCell(webspace::ewmenu::TargetColumn, row, QStringLiteral("0"));
            data.setCell(webspace::ewmenu::ContentColumn, row, comments);
        }
    }
    setFolder(ew, "DirectorioUsuarios", users);
    ew.find<QCheckBox>(QStringLiteral("userGoTo"))->setChecked(true);
    ew.find<QCheckBox>(QStringLiteral("Mensaxe"))->setChecked(false);
    const QString folder = out + QStringLiteral("/EWMENU");
    QDir().mkpath(folder);
    setFolder(ew, "DirectorioGardar", folder);
    setText(ew, "Iniciais", sentinel(set, 96));
    webspace::ewmenu::GeneratePages(ew, QStringLiteral("publica"));
    report(QStringLiteral("EWMENU"));

    // Without a tracked package the summary page names the pupils itself.
    for (int row = 0; row < data.rowCount(); ++row)
        if (data.cell(webspace::ewmenu::KindColumn, row) == QLatin1String("4"))
            data.setCell(webspace::ewmenu::KindColumn, row, QStringLiteral("0"));
    const QString bare = out + QStringLiteral("/EWMENU0");
    QDir().mkpath(bare);
    setFolder(ew, "DirectorioGardar", bare);
    webspace::ewmenu::GeneratePages(ew, QStringLiteral("publica"));
    report(QStringLiteral("EWMENU 0"));
}

void publishServerPages(int run, const QString &out)
{
    const QString users = publishUsers(run, out + QStringLiteral("/USUARIOS"));
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        if (type.family != shell::TypeFamily::Server || type.codeText() == QLatin1String("USUARIOS")
            || !shell::OperationsOf(type).createEditor || !shell::OperationsOf(type).generatePages)
            continue;
        for (const auto &[options, name] : {std::pair{Options::Defaults, "new"}, std::pair{Options::On, "on"}, std::pair{Options::Off, "off"}}) {
            std::unique_ptr<formkit::Form> form(shell::OperationsOf(type).createEditor());
            fill(*form, run, options);
            const QString folder = out + QLatin1Char('/') + type.codeText() + QLatin1Char('/') + QLatin1String(name);
            QDir().mkpath(folder);
            setFolder(*form, "DirectorioUsuarios", users);
            setFolder(*form, "DirectorioGardar", folder);
            setText(*form, "Iniciais", sentinel(run == 2 ? 0 : run, 98));
            shell::OperationsOf(type).generatePages(*form, shell::PublishMode::Folder, type.generateTakesSiteFlag);
            report(type.codeText() + QLatin1Char(' ') + QLatin1String(name));
        }
    }
    publishSites(run, out, users, out + QStringLiteral("/COMENTARIOS/new/") + sentinel(run == 2 ? 0 : run, 98));
}

// Only the scripts of a run are read: the rest goes at once, so that the runs take little room.
void keepScripts(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith(QLatin1String(".php")))
            QFile::remove(file);
    }
}

// The runs' languages: runs 0 and 1 differ in the teacher's values, run 2 has no texts, the later
// runs repeat run 0's values in each other language, since the scripts hold texts of the
// program's language too.
QStringList runLanguages()
{
    QStringList letters{QStringLiteral("G"), QStringLiteral("G"), QStringLiteral("G")};
    for (const shell::Language &language : shell::Languages())
        if (language.letter != QLatin1Char('G'))
            letters << QString(language.letter);
    return letters;
}

} // namespace

// With a run's number, that run; without, every run, a few at once, each by a process of its own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Run by the build, outside a desktop session: Qt wants a private folder of its own.
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: script_shapes <installation folder> <out folder> [run]\n");
        return 2;
    }
    const QString install = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QStringList letters = runLanguages();
    if (argc == 3) {
        QDir(out).removeRecursively();
        std::vector<std::unique_ptr<QProcess>> running;
        int failed = 0;
        const auto finish = [&failed](QProcess &p) {
            p.waitForFinished(-1);
            std::fputs(p.readAllStandardError().constData(), stderr);
            failed += p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
        };
        for (int run = 0; run < letters.size(); ++run) {
            if (running.size() >= 3) {
                finish(*running.front());
                running.erase(running.begin());
            }
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(), {install, out, QString::number(run)});
            running.push_back(std::move(p));
        }
        for (auto &p : running)
            finish(*p);
        return failed ? 1 : 0;
    }
    const int run = QString::fromLocal8Bit(argv[3]).toInt();
    // The installation is only read: the program folder links its entries, with a "Temp" of its
    // own and a copy of the settings, which a publication writes (the users lists it published);
    // written through a link they would land in the installation's.
    QTemporaryDir program;
    shell::ProgramFolder = program.path() + QLatin1Char('/');
    const QString settings = QFileInfo(shell::SettingsFilePath()).fileName();
    for (const QString &entry : QDir(install).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("Temp") && entry != settings)
            QFile::link(install + QLatin1Char('/') + entry, program.filePath(entry));
    QFile::copy(install + QLatin1Char('/') + settings, shell::SettingsFilePath());
    QDir().mkpath(program.filePath(QStringLiteral("Temp")));
    shell::LoadUiKeys();
    quiet = new QuietDialogs;
    formkit::setDialogs(std::unique_ptr<formkit::Dialogs>(quiet));
    formkit::setBrowser(std::make_unique<NoBrowser>());
    shell::SelectLanguage(letters.value(run, QStringLiteral("G")));
    const QString folder = out + QLatin1Char('/') + QString::number(run);
    publishServerPages(run < 3 ? run : 0, folder);
    keepScripts(folder);
    return 0;
}
