#pragma once

// The word dialog of the word search: fifteen lines of word, definition, MP3
// and Ogg sound, picture and the picture's alternative text. The editor fills
// it from its word list and shows it modally; on acceptance the dialog checks
// the words, may enlarge the board and writes every line back into the
// editor's word list. Cancelling writes nothing.

#include "shell/modal_form.h"

#include <QString>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace formkit {
class ImageView;
class SpeedButton;
} // namespace formkit

namespace activities {

namespace sopa {
// Keeps the edit's text in capitals, whether typed or set by code.
void KeepUpperCase(QLineEdit *edit);
} // namespace sopa

class TSopaPalW : public shell::ModalForm
{
    Q_OBJECT
public:
    static constexpr int Lines = 15;

    // editor: the word-search editor it reads and writes (its word list
    // PanelPuntos, its board sides filas and columnas, its directions).
    explicit TSopaPalW(formkit::Form &editor, QWidget *owner = nullptr);

    // Fields of line n are at index n - 1.
    std::array<QLineEdit *, Lines> Pal{};
    std::array<QLineEdit *, Lines> Def{};
    std::array<QLineEdit *, Lines> s{};
    std::array<QLineEdit *, Lines> o{};
    std::array<QLineEdit *, Lines> i{};
    std::array<QPlainTextEdit *, Lines> Alttxt{};
    // Per line: pick MP3, empty MP3, pick Ogg, empty Ogg, pick pictures, empty picture.
    std::array<std::array<formkit::SpeedButton *, 6>, Lines> lineButtons{};

    QFrame *Panel1 = nullptr;
    formkit::ImageView *Image1 = nullptr;
    QLabel *LPalabra = nullptr;
    QLabel *LDefinicion = nullptr;
    QPushButton *PalabraAceptar = nullptr;
    QPushButton *PalabraCancelar = nullptr;

    void FormCreate();
    void FormActivate();
    // FormActivate, then the modal run; its result code.
    int ShowModal();

    // Copies the pictures chosen in the multi-picture dialog into lines
    // firstLine, firstLine + 1, ... (files beyond line 15 are skipped).
    void PickImageFiles(int firstLine);
    void PalabraAceptarClick();
    void PalabraCancelarClick();

    // Dragging the dialog by its bar: positions are in the bar's coordinates.
    void Image1MouseDown(int x);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp();
    bool dragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    formkit::Form &m_editor;
    bool m_dragging = false;
    int m_pressX = 0;
};

} // namespace activities
