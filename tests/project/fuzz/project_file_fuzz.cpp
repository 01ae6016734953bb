// Feeds arbitrary bytes to the "parametros.cfg" reader and restores whatever it
// accepts into a form holding every component kind. Nothing may crash, no
// record may span a line, and every value must survive the grid-cell code.

#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/form_dump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

formkit::Form *everyKindForm()
{
    using formkit::Kind;
    static formkit::Form *form = [] {
        auto *f = new formkit::Form(QStringLiteral("ASopaW"));
        f->add<QLineEdit>(QStringLiteral("EditTitulo"), Kind::Edit, f);
        f->add<formkit::ColorButton>(QStringLiteral("FondoMostra"), Kind::ColorButton, f);
        f->add<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"), Kind::RadioGroup, f)
            ->setItems({QStringLiteral("a"), QStringLiteral("b")});
        f->add<QCheckBox>(QStringLiteral("PanelTempo"), Kind::CheckBox, f);
        f->add<formkit::SpeedButton>(QStringLiteral("b_gardaDestino"), Kind::SpeedButton, f);
        f->add<formkit::UpDown>(QStringLiteral("UpDown1"), Kind::UpDown, f);
        f->add<QSpinBox>(QStringLiteral("tempoInicial"), Kind::SpinEdit, f);
        f->add<QDoubleSpinBox>(QStringLiteral("Escala"), Kind::FloatSpinEdit, f);
        f->add<QComboBox>(QStringLiteral("ComboTema"), Kind::ComboBox, f)
            ->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        f->add<QPlainTextEdit>(QStringLiteral("Memo1"), Kind::Memo, f);
        auto *grid =
            f->add<formkit::StringGrid>(QStringLiteral("PanelPalabras"), Kind::StringGrid, f);
        grid->setColCount(4);
        grid->setRowCount(6);
        return f;
    }();
    return form;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process from within exit handlers.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    // Fonts and styles load on first use and stay for the whole run: use them
    // once here, so that the leak check sees only what one input leaves behind.
    formkit::Form *form = everyKindForm();
    form->show();
    for (const formkit::Component &component : form->components()) {
        try {
            formkit::restoreValue(component, formkit::storedValue(component));
            formkit::restoreValue(component, QStringLiteral("1"));
        } catch (const formkit::Error &) {
        }
    }
    QApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const project::ProjectFileParse parse = project::ParseProjectFile(input);
    if (parse.problem != project::ProjectFileParse::Problem::None)
        return 0;
    formkit::Form &form = *everyKindForm();
    for (const project::ProjectRecord &record : parse.content.records) {
        if (record.name.isEmpty() || record.name.contains(QLatin1Char('\n')) ||
            record.value.contains(QLatin1Char('\n')) || record.value.contains(QLatin1Char('\r')))
            std::abort();
        const QString cell = formkit::trimControl(record.value);
        if (formkit::decodeGridCell(formkit::encodeGridCell(cell)) != cell)
            std::abort();
        if (const formkit::Component *component = form.componentList().find(record.name)) {
            try {
                formkit::restoreValue(*component, record.value);
            } catch (const formkit::Error &) {
                // a refused value: the opening reports it
            }
        }
    }
    return 0;
}
