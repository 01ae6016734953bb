#pragma once

// The two dialogs of the pupils page: the import of pupils from a
// comma-separated text file ("PonUsuariosW") and the pupil list as plain
// text ("PonRTFW").

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace server {

// What the users editor and its dialogs share: the interface text of a key, and the highest
// number in a grid's first column below its title row (0 for none).
namespace users {
QString ui(const char *key);
int highestNumber(const formkit::StringGrid &grid);
} // namespace users

class PonUsuariosDialog : public QDialog
{
    Q_OBJECT
public:
    // editor: the users site editor the import writes into.
    PonUsuariosDialog(formkit::Form &editor, QWidget *parent = nullptr);

    QLineEdit *ArquivoDatos;
    formkit::StringGrid *TablaDatos;
    QComboBox *cb3;
    QComboBox *cb4;
    QComboBox *cb5;
    QComboBox *cb6;
    // "aleatoria", "nome + nº", "nº + nome", "todos igual".
    QComboBox *Contrasinal;
    QLineEdit *contraIgual;
    QComboBox *cbCurso;
    QComboBox *cbGrupo;
    QComboBox *cbProfe;
    QPushButton *Alter1Escolle;
    QPushButton *PalabraAceptar;
    QPushButton *PalabraCancelar;

    // Runs the file dialog "OpenDialog1" and reads the chosen file.
    void Alter1EscolleClick();
    // Reads the lines of a file into the table.
    void ReadFile(const QString &path);
    // Shows the password choice, default lists and accept button when each
    // role is chosen in exactly one mapping list; hides them otherwise.
    void CheckColumnMapping();
    // Imports the table's rows into the editor, then closes the dialog.
    void PalabraAceptarClick();

    // n random characters from A-Z, a-z and 0-9 (the system's generator).
    static QString RandomPassword(int n);

    // The generated passwords of the last import, as "login: password".
    const QStringList &generatedPasswords() const { return m_generated; }

private:
    int columnOf(int role) const;
    // Shows or hides the password choice, the default lists, their captions
    // and the import button together.
    void showChoices(bool shown);

    formkit::Form &m_editor;
    QStringList m_generated;
    QList<QLabel *> m_choiceCaptions;
    QList<QWidget *> m_tableParts;
};

class PonRTFDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PonRTFDialog(QWidget *parent = nullptr);

    QPlainTextEdit *RichEdit1;
    QPushButton *SpeedButton1;
    QPushButton *PalabraCancelar;

    // Saves the text as plain lines through the file dialog "SaveDialog1".
    void SpeedButton1Click();
};

// The pupil list text of the pupils grid as it shows now.
QStringList PupilListLines(const formkit::Form &editor);

} // namespace server
