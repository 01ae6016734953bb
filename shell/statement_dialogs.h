#pragma once

// The three small dialogs of the statement frame: a hyperlink's text and
// address, an image's picture and size, a text box's measures. Each is loaded
// with a block's values, run modally through the dialog service, and read back
// by the frame when it was accepted.

#include "formkit/rich_document.h"

#include <QDialog>
#include <QImage>

class QLineEdit;
class QSpinBox;
class QToolButton;

namespace shell {

class HyperlinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HyperlinkDialog(QWidget *parent = nullptr);
    void load(const QString &text, const QString &url);
    QString text() const;
    QString url() const;
    QLineEdit *textEdit() const { return m_text; }
    QLineEdit *urlEdit() const { return m_url; }

private:
    QLineEdit *m_text;
    QLineEdit *m_url;
};

class ImageBlockDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImageBlockDialog(QWidget *parent = nullptr);
    // An existing image: no file, its shown size.
    void load(int width, int height);
    // Reads the picture; false (and an error message) when it cannot be read.
    bool setFileName(const QString &path);
    QString fileName() const;
    // The picture read from the chosen file; null when none was chosen.
    QImage picture() const { return m_picture; }
    int imageWidth() const;
    int imageHeight() const;
    void setImageSize(int width, int height);
    // What the browse button does: a file dialog named "KMemoImage".
    void browse();

private:
    QLineEdit *m_file;
    QToolButton *m_browse;
    QSpinBox *m_width;
    QSpinBox *m_height;
    QImage m_picture;
};

class TextBoxDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TextBoxDialog(QWidget *parent = nullptr);
    void load(const formkit::TextBoxGeometry &geometry);
    formkit::TextBoxGeometry geometry() const;

private:
    QSpinBox *m_width;
    QSpinBox *m_height;
    QSpinBox *m_padding;
    QSpinBox *m_margin;
    QSpinBox *m_border;
};

} // namespace shell
