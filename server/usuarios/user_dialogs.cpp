#include "user_dialogs.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "server/frame/kept_names.h"
#include "server/usuarios/users_site.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "usuarios_editor.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace server {

namespace users {

QString ui(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

int highestNumber(const formkit::StringGrid &grid)
{
    int highest = 0;
    for (int row = 1; row < grid.rowCount(); ++row)
        highest = std::max(highest, grid.cell(0, row).toInt());
    return highest;
}

} // namespace users

namespace {

using users::highestNumber;
using users::ui;

QString captionOr(const char *key, const char *fallback)
{
    const QString text = ui(key);
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

QString asciiLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return out;
}

} // namespace

PonUsuariosDialog::PonUsuariosDialog(formkit::Form &editor, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("PonUsuariosW"));
    setWindowTitle(captionOr("UsuImportarTitulo", "Importar alumnos"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = shell::KeyedLabel(QStringLiteral("UsuImportarExplica"),
                                          QStringLiteral("Un alumno por liña"), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto *fileLine = new QHBoxLayout;
    layout->addLayout(fileLine);
    ArquivoDatos = new QLineEdit(this);
    ArquivoDatos->setObjectName(QStringLiteral("ArquivoDatos"));
    ArquivoDatos->setReadOnly(true);
    auto *fileCaption =
        shell::KeyedLabel(QStringLiteral("Archivo"), QStringLiteral("Arquivo"), this);
    fileCaption->setBuddy(ArquivoDatos);
    fileLine->addWidget(fileCaption);
    fileLine->addWidget(ArquivoDatos, 1);
    Alter1Escolle = new QPushButton(QStringLiteral("Escoller o ficheiro"), this);
    Alter1Escolle->setObjectName(QStringLiteral("Alter1Escolle"));
    shell::SetTextKey(Alter1Escolle, QStringLiteral("UsuEscolleArquivo"));
    fileLine->addWidget(Alter1Escolle);

    auto *mapping = new QHBoxLayout;
    layout->addLayout(mapping);
    auto *mappingCaption =
        shell::KeyedLabel(QStringLiteral("UsuColunas"), QStringLiteral("Columnas 3 a 6"), this);
    mapping->addWidget(mappingCaption);
    const QStringList roles = {captionOr("Contrasinal", "Contrasinal"),
                               captionOr("Cursos", "Cursos"), captionOr("Grupos", "Grupos"),
                               captionOr("Profes", "Profes")};
    QComboBox **lists[] = {&cb3, &cb4, &cb5, &cb6};
    for (int i = 0; i < 4; ++i) {
        auto *list = new QComboBox(this);
        list->setObjectName(QStringLiteral("cb%1").arg(i + 3));
        list->addItems(roles);
        list->setCurrentIndex(i);
        shell::SetHintKey(list, QStringLiteral("UsuColuna"), i);
        mapping->addWidget(list, 1);
        *lists[i] = list;
        connect(list, &QComboBox::currentIndexChanged, this,
                [this] { formkit::guarded([this] { CheckColumnMapping(); }); });
    }
    mappingCaption->setBuddy(cb3);
    TablaDatos = new formkit::StringGrid(this);
    TablaDatos->setObjectName(QStringLiteral("TablaDatos"));
    TablaDatos->setColCount(7);
    TablaDatos->setRowCount(1);
    TablaDatos->setFixedCols(0);
    TablaDatos->setEditable(false);
    TablaDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
    TablaDatos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TablaDatos->setCell(0, 0, captionOr("Numero", "Nº"));
    TablaDatos->setCell(1, 0, captionOr("NomeCompleto", "Nome"));
    TablaDatos->setCell(2, 0, captionOr("NomeUsu", "Usuario"));
    layout->addWidget(TablaDatos, 1);

    auto *choices = new QGridLayout;
    layout->addLayout(choices);
    Contrasinal = new QComboBox(this);
    Contrasinal->setObjectName(QStringLiteral("Contrasinal"));
    QStringList ways = shell::CutPieces(ui("UsuModoContrasinal"));
    if (ways.size() != 4)
        ways = {QStringLiteral("aleatoria"), QStringLiteral("nome + nº"),
                QStringLiteral("nº + nome"), QStringLiteral("todos igual")};
    Contrasinal->addItems(ways);
    // Random passwords first: a derived one (number and login name) is easy
    // to guess for every other pupil.
    Contrasinal->setCurrentIndex(0);
    contraIgual = new QLineEdit(this);
    contraIgual->setObjectName(QStringLiteral("contraIgual"));
    shell::SetHintKey(contraIgual, QStringLiteral("UsuContrasinalComun"));
    cbCurso = new QComboBox(this);
    cbCurso->setObjectName(QStringLiteral("cbCurso"));
    cbGrupo = new QComboBox(this);
    cbGrupo->setObjectName(QStringLiteral("cbGrupo"));
    cbProfe = new QComboBox(this);
    cbProfe->setObjectName(QStringLiteral("cbProfe"));
    // Captions that come and go with the choices they name.
    const auto captioned = [this](QWidget *field, const char *key, const char *design) {
        auto *label = shell::KeyedLabel(QString::fromLatin1(key), QString::fromUtf8(design), this);
        label->setBuddy(field);
        m_choiceCaptions.append(label);
        return label;
    };
    choices->addWidget(captioned(Contrasinal, "UsuContrasinalFalta", "Contrasinal"), 0, 0);
    choices->addWidget(Contrasinal, 0, 1);
    choices->addWidget(contraIgual, 0, 2, 1, 4);
    choices->addWidget(captioned(cbCurso, "UsuPorDefecto", "Por defecto"), 1, 0);
    const std::tuple<QComboBox *, const char *, const char *> defaults[] = {
        {cbCurso, "UsuCurso", "Curso"},
        {cbGrupo, "UsuGrupo", "Grupo"},
        {cbProfe, "UsuProfe", "Profesor"}};
    int column = 1;
    for (const auto &[list, key, design] : defaults) {
        auto *row = new QHBoxLayout;
        row->addWidget(captioned(list, key, design));
        row->addWidget(list, 1);
        choices->addLayout(row, 1, column, 1, column == 1 ? 1 : 2);
        column += column == 1 ? 1 : 2;
    }
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(2, 1);
    choices->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    PalabraAceptar = new QPushButton(QStringLiteral("Importar"), this);
    PalabraAceptar->setObjectName(QStringLiteral("PalabraAceptar"));
    shell::SetTextKey(PalabraAceptar, QStringLiteral("UsuImportarBoton"));
    PalabraCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    PalabraCancelar->setObjectName(QStringLiteral("PalabraCancelar"));
    shell::SetTextKey(PalabraCancelar, QStringLiteral("PalabraCancelar"));
    buttons->addStretch(1);
    buttons->addWidget(PalabraAceptar);
    buttons->addWidget(PalabraCancelar);
    connect(Alter1Escolle, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { Alter1EscolleClick(); }); });
    connect(PalabraAceptar, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(PalabraCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // At first only the file line shows.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{mappingCaption, cb3, cb4, cb5, cb6, TablaDatos})
        widget->hide();
    m_tableParts = {mappingCaption, cb3, cb4, cb5, cb6, TablaDatos};
    showChoices(false);
    shell::ApplyTextKeys(this);
    resize(std::max(450, sizeHint().width()), sizeHint().height());
}

void PonUsuariosDialog::showChoices(bool shown)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{Contrasinal, contraIgual, cbCurso,
                                                            cbGrupo, cbProfe, PalabraAceptar})
        widget->setVisible(shown);
    for (QLabel *label : m_choiceCaptions)
        label->setVisible(shown);
}

QString PonUsuariosDialog::RandomPassword(int n)
{
    return server::ProposedPassword(n);
}

void PonUsuariosDialog::Alter1EscolleClick()
{
    formkit::FileDialog dialog;
    dialog.name = QStringLiteral("OpenDialog1");
    dialog.mode = formkit::FileDialog::Mode::Open;
    if (!formkit::dialogs().runFileDialog(dialog))
        return;
    ReadFile(dialog.fileName);
}

void PonUsuariosDialog::ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(path);
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    ArquivoDatos->setText(path);
    QStringList lines;
    for (const QString &line : content.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    TablaDatos->setRowCount(1);
    TablaDatos->setRowCount(static_cast<int>(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const int row = i + 1;
        TablaDatos->setCell(0, row, QString::number(row));
        // Fields past the sixth have no column and are left out.
        const QStringList fields = lines[i].split(QLatin1Char(','));
        for (int col = 1; col <= 6 && col - 1 < fields.size(); ++col)
            TablaDatos->setCell(col, row, fields[col - 1]);
        TablaDatos->setCell(2, row, shell::SanitizeFileName(TablaDatos->cell(2, row)));
    }
    for (QWidget *widget : m_tableParts)
        widget->show();
    resize(std::max(986, sizeHint().width()), std::max(570, sizeHint().height()));
    CheckColumnMapping();
}

int PonUsuariosDialog::columnOf(int role) const
{
    const QComboBox *lists[] = {cb3, cb4, cb5, cb6};
    for (int i = 0; i < 4; ++i)
        if (lists[i]->currentIndex() == role)
            return i + 3;
    return -1;
}

void PonUsuariosDialog::CheckColumnMapping()
{
    showChoices(false);
    for (int role = 0; role < 4; ++role)
        if (columnOf(role) < 0)
            return;
    for (QComboBox *list : {cbCurso, cbGrupo, cbProfe})
        list->setCurrentIndex(0);
    showChoices(true);
}

void PonUsuariosDialog::PalabraAceptarClick()
{
    const int choice = Contrasinal->currentIndex();
    if (choice == 3 && contraIgual->text().trimmed().isEmpty()) {
        formkit::dialogs().error(ui("Contrasinal") + QStringLiteral(" - ") + ui("EEtiqueta"));
        return;
    }
    auto *records = m_editor.find<formkit::StringGrid>(QStringLiteral("GridUnions"));
    auto *teachers = m_editor.find<formkit::StringGrid>(QStringLiteral("GridProfes"));
    auto *handlers = UsuariosEditor::of(m_editor);
    if (!records || !teachers)
        return;
    const int P = columnOf(0), C = columnOf(1), G = columnOf(2), T = columnOf(3);
    m_generated.clear();
    QString lastRandom = QStringLiteral("000000");

    // The number of the entry named value in a reference grid, created when
    // the grid does not have it; the default list's choice for an empty cell.
    const auto reference = [&](const char *gridName, const char *listName, const QString &cell,
                               const QComboBox *fallback) -> QString {
        auto *table = m_editor.find<formkit::StringGrid>(QString::fromLatin1(gridName));
        if (!table)
            return QStringLiteral("0");
        const QString value = cell.trimmed();
        const QString wanted = value.isEmpty() ? fallback->currentText() : value;
        for (int row = 1; row < table->rowCount(); ++row)
            if (!table->cell(1, row).isEmpty() && table->cell(1, row) == wanted)
                return table->cell(0, row);
        if (value.isEmpty())
            return QStringLiteral("0");
        const int n = highestNumber(*table) + 1;
        if (n >= table->rowCount())
            throw formkit::Error(ui("TaboaChea"));
        table->setCell(0, n, QString::number(n));
        table->setCell(1, n, value);
        if (auto *list = m_editor.find<QComboBox>(QString::fromLatin1(listName)))
            list->addItem(value);
        return QString::number(n);
    };
    const auto used = [&](const QString &login) {
        if (login.isEmpty())
            return true;
        // A login that differs from a listed one only in letter case is taken too.
        for (const auto *table : {records, teachers})
            for (int row = 1; row < table->rowCount(); ++row)
                if (table->cell(2, row).compare(login, Qt::CaseInsensitive) == 0)
                    return true;
        const auto *admin = m_editor.find<QLineEdit>(QStringLiteral("Edit2"));
        return admin && admin->text().compare(login, Qt::CaseInsensitive) == 0;
    };

    for (int i = 1; i < TablaDatos->rowCount(); ++i) {
        const int n = highestNumber(*records) + 1;
        if (n >= records->rowCount())
            throw formkit::Error(ui("TaboaChea"));
        const QString tableLogin = TablaDatos->cell(2, i).trimmed();
        QString login = asciiLower(tableLogin);
        while (used(login))
            login += QString::number(n);
        records->setCell(0, n, QString::number(n));
        records->setCell(1, n, TablaDatos->cell(1, i));
        records->setCell(2, n, login);
        records->setCell(PupilIdentityColumn, n, UserIdentity());
        QString password = TablaDatos->cell(P, i);
        if (password.trimmed().isEmpty()) {
            const QString number = TablaDatos->cell(0, i);
            switch (choice) {
            case 0:
                do
                    password = RandomPassword(6);
                while (password == lastRandom);
                lastRandom = password;
                m_generated.append(login + QStringLiteral(": ") + password);
                break;
            case 1:
                password = tableLogin + number;
                break;
            case 2:
                password = number + tableLogin;
                break;
            default:
                password = contraIgual->text().trimmed();
                break;
            }
        }
        records->setCell(3, n, password);
        records->setCell(4, n,
                         reference("GridCursos", "cCursoEdit", TablaDatos->cell(C, i), cbCurso));
        records->setCell(5, n,
                         reference("GridGrupos", "cGrupoEdit", TablaDatos->cell(G, i), cbGrupo));
        records->setCell(
            6, n, reference("GridProfes", "ComboProfeEdit", TablaDatos->cell(T, i), cbProfe));
        if (handlers)
            handlers->RefreshStudentsGrid();
    }
    accept();
}

QStringList PupilListLines(const formkit::Form &editor)
{
    QStringList lines;
    const auto *pupils = editor.find<formkit::StringGrid>(QStringLiteral("GridAlumnos"));
    if (!pupils)
        return lines;
    const QString h2 = pupils->cell(2, 0), h3 = pupils->cell(3, 0), h4 = pupils->cell(4, 0),
                  h6 = pupils->cell(6, 0);
    for (int row = 1; row < pupils->rowCount(); ++row) {
        if (pupils->cell(0, row).isEmpty())
            continue;
        lines += {QString(),
                  pupils->cell(0, row),
                  pupils->cell(1, row),
                  QString(),
                  h2 + QStringLiteral(": ") + pupils->cell(2, row),
                  h3 + QStringLiteral(": ") + pupils->cell(3, row),
                  QString(),
                  h4 + QStringLiteral(": ") + pupils->cell(4, row) + QStringLiteral(" - ") +
                      pupils->cell(5, row),
                  h6 + QStringLiteral(": ") + pupils->cell(6, row),
                  QString(),
                  QString(62, QLatin1Char('_'))};
    }
    return lines;
}

PonRTFDialog::PonRTFDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PonRTFW"));
    setWindowTitle(captionOr("UsuListaTitulo", "Lista de alumnos"));
    auto *layout = new QVBoxLayout(this);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *caption = shell::KeyedLabel(QStringLiteral("UsuListaExplica"),
                                      QStringLiteral("Datos de acceso dos alumnos"), this);
    caption->setWordWrap(true);
    caption->setBuddy(RichEdit1);
    layout->addWidget(caption);
    layout->addWidget(RichEdit1, 1);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    SpeedButton1 = new QPushButton(QStringLiteral("Gardar"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    shell::SetTextKey(SpeedButton1, QStringLiteral("Gardar"));
    PalabraCancelar = new QPushButton(QStringLiteral("Pechar"), this);
    PalabraCancelar->setObjectName(QStringLiteral("PalabraCancelar"));
    shell::SetTextKey(PalabraCancelar, QStringLiteral("UsuPechar"));
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(PalabraCancelar);
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { SpeedButton1Click(); }); });
    connect(PalabraCancelar, &QPushButton::clicked, this, &QDialog::reject);
    shell::ApplyTextKeys(this);
    resize(600, 500);
}

void PonRTFDialog::SpeedButton1Click()
{
    formkit::FileDialog dialog;
    dialog.name = QStringLiteral("SaveDialog1");
    dialog.mode = formkit::FileDialog::Mode::Save;
    dialog.defaultExtension = QStringLiteral("rtf");
    dialog.filter = captionOr("UsuFiltroRtf", "Rich text") + QStringLiteral(" (*.rtf)");
    dialog.overwritePrompt = true;
    if (!formkit::dialogs().runFileDialog(dialog))
        return;
    QSaveFile file(dialog.fileName);
    QByteArray bytes;
    for (const QString &line : RichEdit1->toPlainText().split(QLatin1Char('\n')))
        bytes += line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw formkit::Error(ui("MErroGravar") + QLatin1Char(' ') + dialog.fileName);
}

} // namespace server
