// The package editor: its components as the package writers read them, the
// defaults of a new package, the activity table's operations and the
// handlers that decide something.

#include "formkit/services.h"
#include "paquete_fixture.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace paquetetest {
namespace {

using formkit::Kind;

class PaqueteEditorTest : public PaqueteFixture
{};

// The writers and the project file find every component by its name and kind.
TEST_F(PaqueteEditorTest, HasEveryComponentUnderItsNameAndKind)
{
    const std::pair<const char *, Kind> expected[] = {
        {"TablaArquivos", Kind::StringGrid}, {"Arriba", Kind::SpeedButton}, {"Abaixo", Kind::SpeedButton},
        {"Borra", Kind::SpeedButton}, {"Abaixo1", Kind::SpeedButton}, {"Tit", Kind::Edit},
        {"Subtit", Kind::Edit}, {"Tit_paxinas", Kind::Edit}, {"engade13", Kind::SpeedButton},
        {"Pe_pax", Kind::Edit}, {"CabeLiga", Kind::Edit}, {"CabeLatMenu", Kind::Edit},
        {"TablaMenuPri", Kind::StringGrid}, {"TablaMenuLat", Kind::StringGrid},
        {"DatosMenuPrincipal", Kind::StringGrid}, {"DatosMenuLateral", Kind::StringGrid},
        {"arribaMenuPri", Kind::SpeedButton}, {"abaixoMenuPri", Kind::SpeedButton},
        {"borraMenuPri", Kind::SpeedButton}, {"arribaMenuLat", Kind::SpeedButton},
        {"abaixoMenuLat", Kind::SpeedButton}, {"borraMenuLat", Kind::SpeedButton},
        {"CBoton", Kind::CheckBox}, {"RadioPechar", Kind::RadioGroup}, {"PecharMandaA", Kind::Edit},
        {"EtiquetaPechar", Kind::Edit}, {"EtiquetaAxuda", Kind::Edit}, {"CheckIndice", Kind::CheckBox},
        {"EnunIndice", Kind::Edit}, {"CabePri", Kind::Edit}, {"CheckCentra", Kind::CheckBox},
        {"GroupTaPanta", Kind::GroupBox}, {"UpDown3", Kind::SpinEdit}, {"UpDown4", Kind::SpinEdit},
        {"Directorio", Kind::DirectoryEdit}, {"b_gardaDestino", Kind::SpeedButton}, {"Iniciais", Kind::Edit},
        {"Chivato", Kind::Shape}, {"ComboTema", Kind::ComboBox}, {"mostraImaxe", Kind::Image},
        {"Fonte", Kind::CheckBox}, {"FonteActividade", Kind::Edit}, {"HaiFondo", Kind::CheckBox},
        {"FondoPaxina", Kind::Edit}, {"backPositionPaxina", Kind::ComboBox},
        {"backRepeatPaxina", Kind::ComboBox}, {"ColorPaxina", Kind::ColorButton},
        {"SombraIma", Kind::CheckBox}, {"Cor", Kind::CheckBox}, {"FondoCor", Kind::ColorButton},
        {"SeleccionCor", Kind::ColorButton}, {"botonCor", Kind::ColorButton}, {"fonteCor", Kind::ColorButton},
        {"haiFonte", Kind::CheckBox}, {"nFonteActividade", Kind::Edit}, {"nFonteMensaxe", Kind::Edit},
        {"nFonteEnunciado", Kind::Edit}, {"DirectorioUsuarios", Kind::DirectoryEdit},
        {"bordeUsuarios", Kind::Shape}, {"userGoTo", Kind::CheckBox}, {"Mensaxe", Kind::CheckBox},
        {"MensaUserGoTo", Kind::Edit}, {"Autoavaliacion", Kind::CheckBox}, {"AnchoAva", Kind::SpinEdit},
        {"AltoAva", Kind::SpinEdit}, {"AvaliaTextoTitulo", Kind::Edit}, {"RadioButton1", Kind::RadioButton},
        {"RadioButton2", Kind::RadioButton}, {"RadioButton3", Kind::RadioButton},
        {"RadioButton4", Kind::RadioButton}, {"scroll", Kind::CheckBox}, {"ResPC_in", Kind::CheckBox},
        {"ResPC_out", Kind::CheckBox}, {"ResMobile_in", Kind::CheckBox}, {"ResMobile_out", Kind::CheckBox},
        {"ResTablet_in", Kind::CheckBox}, {"ResTablet_out", Kind::CheckBox}, {"engade14", Kind::SpeedButton},
        {"Punt001", Kind::RadioButton}, {"ActiM", Kind::RadioButton}, {"b_accaudio", Kind::CheckBox},
        {"b_accfont", Kind::CheckBox}, {"b_acctype", Kind::CheckBox}, {"b_acctrans", Kind::CheckBox},
        {"b_acc", Kind::CheckBox}, {"engade15", Kind::SpeedButton}, {"RBPuntos", Kind::RadioButton},
        {"maxPuntos", Kind::UpDown}, {"Edit3", Kind::Edit}, {"RBActividades", Kind::RadioButton},
        {"maxAct", Kind::UpDown}, {"Edit4", Kind::Edit}, {"ID_Curso", Kind::Edit},
        {"Version_Curso", Kind::Edit}, {"Descri_Curso", Kind::Edit}, {"Clave_Curso", Kind::Edit},
        {"SCORMContenedor", Kind::Edit}, {"SCORMActividade", Kind::Edit}, {"haiMedia", Kind::CheckBox},
        {"gmedia", Kind::GroupBox}, {"rtipo", Kind::RadioGroup}, {"YouTube", Kind::GroupBox},
        {"Video", Kind::GroupBox}, {"SSonV", Kind::GroupBox}, {"idYT", Kind::Edit}, {"mp4", Kind::Edit},
        {"oggVideo", Kind::Edit}, {"mp3Text", Kind::Edit}, {"oggText", Kind::Edit},
        {"AnchoVideo", Kind::SpinEdit}, {"AltoVideo", Kind::SpinEdit}, {"FonteMedia1", Kind::Edit},
        {"tamaMedia1", Kind::SpinEdit}, {"corMedia1", Kind::ColorButton}, {"negMedia1", Kind::CheckBox},
        {"FonteMedia2", Kind::Edit}, {"tamaMedia2", Kind::SpinEdit}, {"corMedia2", Kind::ColorButton},
        {"negMedia2", Kind::CheckBox}, {"VolverAver", Kind::CheckBox}, {"txtVolverVer", Kind::Edit},
        {"tamaVV", Kind::SpinEdit}, {"TablaMedia", Kind::StringGrid}, {"SpeedButton29", Kind::SpeedButton},
        {"Reloxo", Kind::Timer}, {"Timer2", Kind::Timer}, {"PanelProgreso", Kind::Panel},
        {"PageControl1", Kind::Other}, {"TabXera", Kind::TabSheet}, {"TabPar", Kind::TabSheet},
        {"TabAsp", Kind::TabSheet}, {"TabSheet1", Kind::TabSheet}, {"Media", Kind::TabSheet},
    };
    for (const auto &[name, kind] : expected) {
        bool found = false;
        for (const formkit::Component &each : m_editor->components())
            if (each.name == QLatin1String(name)) {
                found = true;
                EXPECT_EQ(int(each.kind), int(kind)) << name;
            }
        EXPECT_TRUE(found) << name;
    }
    auto *tabs = part<QTabWidget>("PageControl1");
    ASSERT_EQ(tabs->count(), 5);
    const char *order[] = {"TabXera", "TabPar", "TabAsp", "TabSheet1", "Media"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->widget(i), part<QWidget>(order[i])) << order[i];
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("DirectorioGardar")));
    EXPECT_FALSE(m_editor->findComponent(QStringLiteral("Actividade")));
}

} // namespace
} // namespace paquetetest
