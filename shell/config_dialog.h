#pragma once

// The configuration dialog: interface language, default colours, font and
// alignment of new activities, default folders of the file dialogs, the web
// server for previews of server pages and the PHP time zone. Each showing
// reads the settings file and ticks the language the interface speaks;
// saving writes it whole, applies the language to
// every form and switches the preview server; closing puts back the texts
// that were in effect when the dialog was shown.

#include "modal_form.h"
#include "settings.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace formkit {
class ColorButton;
class DirectoryEdit;
class ImageView;
class RadioGroup;
class SpeedButton;
} // namespace formkit

namespace shell {

class TConfigurarW : public ModalForm
{
    Q_OBJECT
public:
    // owner: the main window, which the dialog is centred on and kept within.
    explicit TConfigurarW(QWidget *owner = nullptr);

    // Runs after every successful save, before the dialog closes.
    void setSavedHandler(std::function<void()> handler) { m_savedHandler = std::move(handler); }

    // Reads the settings file into the controls, then runs the dialog modally.
    int showModal();

    // The handlers, callable without a running dialog.
    void FormCreate();
    void FormShow();
    void ConfiIdiomaClick();
    void RadioServerClick();
    void SpeedButton10Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Image2MouseDown(int x);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp();
    void BConfigPecharClick();
    void BConfigGravarClick();

    void closeRequested() override { BConfigPecharClick(); }

    // What the controls hold, as the settings file stores it.
    SettingsValues values() const;
    void setValues(const SettingsValues &values);

    // The address the "?" button beside the time zone opens.
    static QString TimeZoneReferenceAddress();
    // The 16 font-family lists of the font choice.
    static QStringList FontLists();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two folder groups' caption, from the texts of the moment.
    void showFolderCaptions();
    void build();
    void save();
    QSize ownerSize() const;

    formkit::ImageView *m_image2 = nullptr;
    formkit::RadioGroup *m_confiIdioma = nullptr;
    // Whether the teacher chose a language in the dialog since it was shown.
    bool m_languageChosen = false;
    formkit::ColorButton *m_fondoMostra = nullptr;
    formkit::ColorButton *m_seleccionMostra = nullptr;
    formkit::ColorButton *m_botonMostra = nullptr;
    formkit::ColorButton *m_fonteMostra = nullptr;
    QComboBox *m_fonteEnunciado = nullptr;
    QComboBox *m_tamaEnunciado = nullptr;
    formkit::RadioGroup *m_alineaEnunciado = nullptr;
    QCheckBox *m_negrita = nullptr;
    QCheckBox *m_italica = nullptr;
    formkit::RadioGroup *m_radioServer = nullptr;
    QGroupBox *m_gExterno = nullptr;
    formkit::DirectoryEdit *m_directorioGardar = nullptr;
    QLineEdit *m_nLocalhost = nullptr;
    QGroupBox *m_gInterno = nullptr;
    QSpinBox *m_servPort = nullptr;
    formkit::DirectoryEdit *m_directorioIma = nullptr;
    formkit::DirectoryEdit *m_directorioSon = nullptr;
    formkit::DirectoryEdit *m_directorioPlx = nullptr;
    formkit::DirectoryEdit *m_directorioHTML = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_timeZone = nullptr;

    bool m_dragging = false;
    int m_dragStartX = 0;
    std::function<void()> m_savedHandler;
};

} // namespace shell
