#pragma once

// The web-font picker: every font button of an editor opens it. A font value
// is one of 16 web-safe CSS font-family lists, or "[woff]_" followed by the
// name of a web font installed in the web-font store, ProgramFolder +
// "Arquivos/woff": one sub-folder per font, holding name.woff, name.eot,
// name.ttf and name.svg (whichever exist) and an optional licence ".txt".
// The dialog lists the store, installs a font from files the author picks and
// deletes one. A font name never addresses the store itself or anything
// outside it: it must be non-empty, must not begin with "." and must hold no
// separator.

#include "modal_form.h"

#include <QString>
#include <QStringList>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace formkit {
class ImageView;
class RadioGroup;
class Shape;
class SpeedButton;
} // namespace formkit

namespace shell {

// The font value the picker returned: its choice on acceptance, the caller's
// value on cancellation.
extern QString ChosenFont;

// The 16 web-safe values, in the order of the dialog's list.
extern const std::array<QString, 16> WebSafeFonts;
// "[woff]_": the beginning of every web-font value.
extern const QString WebFontPrefix;

// ProgramFolder + "Arquivos" + "/" + "woff".
QString WebFontStore();
// A value is a web-font value when it begins with "[woff]_".
bool IsWebFontValue(const QString &value);
// The font name of a web-font value: bytes 8 to 307 of its UTF-8 form.
QString WebFontName(const QString &value);
// Non-empty, not beginning with "." and without "/" or "\".
bool IsValidWebFontName(const QString &name);
// The font's folder in the store; empty when the name is not valid.
QString WebFontFolder(const QString &name);

// A file-name field with a browse button. The button runs a file dialog
// named after the field through the dialog service; a chosen file is first
// announced by acceptFileName, then becomes the field's text. Read-only
// fields have no working button.
class FontFileEdit : public QWidget
{
    Q_OBJECT
public:
    explicit FontFileEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    // The filter as declared, e.g. "Woff fonts|*.woff"; the dialog shows it
    // in the interface language of the moment ("Fontes WOFF (*.woff)").
    void setFilter(const QString &filter) { m_filter = filter; }
    QString filter() const { return m_filter; }
    void setInitialDir(const QString &folder) { m_initialDir = folder; }
    QString initialDir() const { return m_initialDir; }
    QLineEdit *lineEdit() const { return m_edit; }

    // What the browse button does.
    void browse();

Q_SIGNALS:
    void acceptFileName(const QString &path);

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_filter;
    QString m_initialDir;
};

class TselecionaFonteW : public ModalForm
{
    Q_OBJECT
public:
    explicit TselecionaFonteW(QWidget *owner = nullptr);

    // The font value of the calling editor's field, set before showing.
    QString CurrentFont;

    // Runs FormShow, then the dialog modally. ChosenFont holds CurrentFont
    // until the author accepts, so every way of closing but acceptance gives
    // the caller's value back.
    int showModal();

    // Handlers, callable without a running dialog. They throw formkit::Error
    // on failure; the controls run them through formkit::guarded.
    void FormShow();
    void FonteClick();
    void NotWoffClick();
    void fontesWoffChange();
    void engadirFonteClick();
    void fileWoffAcceptFileName(const QString &path);
    void fileEotAcceptFileName(const QString &path);
    void fileTtfAcceptFileName(const QString &path);
    void fileSvgAcceptFileName(const QString &path);
    void buGardaNFClick();
    void buCancelaNFClick();
    void borrarFonteClick();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void ReloxoTimer();
    void Image2MouseDown(int x);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp();

    void LoadWebFontList();
    void FillFontFiles(const QString &path);
    void FlashField(FontFileEdit *field);

    // Entry mode: a new web font is being entered.
    bool isEntryMode() const { return m_entryMode; }
    void closeRequested() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStruck(QLabel *label, bool struck);
    std::array<FontFileEdit *, 5> fileEdits() const;
    std::array<QLabel *, 5> fileLabels() const;
    void storeFont(const QString &name, const QString &target);

    formkit::ImageView *m_image2;
    formkit::RadioGroup *m_fonte;
    formkit::RadioGroup *m_notWoff;
    QGroupBox *m_woff;
    QComboBox *m_fontesWoff;
    FontFileEdit *m_fileWoff;
    FontFileEdit *m_fileEot;
    FontFileEdit *m_fileTtf;
    FontFileEdit *m_fileSvg;
    QLabel *m_laWoff;
    QLabel *m_laEot;
    QLabel *m_laTtf;
    QLabel *m_laSvg;
    FontFileEdit *m_fileLicense;
    QLabel *m_laLicense;
    formkit::SpeedButton *m_engadirFonte;
    formkit::SpeedButton *m_borrarFonte;
    formkit::SpeedButton *m_buGardaNF;
    formkit::SpeedButton *m_buCancelaNF;
    formkit::Shape *m_chivato;
    QTimer *m_reloxo;
    QLineEdit *m_selectedFont;
    QPushButton *m_palabraAceptar;
    QPushButton *m_palabraCancelar;

    bool m_entryMode = false;
    int m_ticks = 0;
    bool m_dragging = false;
    int m_pressX = 0;
};

// What an editor's font button does: runs the picker for the field's value
// and returns the value the field holds afterwards (the chosen font, or the
// old value when the picker gave nothing usable), and marks the activity
// modified.
QString PickFont(const QString &currentFont, QWidget *owner = nullptr);

} // namespace shell
