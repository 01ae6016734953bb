// The main window's menu tree: item names and design captions (the interface
// texts of the same names replace the captions), and what each item runs.

#include "activity_types.h"
#include "formkit/guard.h"
#include "language.h"
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

namespace shell {

// Registers the new action under its item name, so updateCommandStates, FormShow and
// MenuItemCaption can find it later. The handler runs through formkit::guarded, so an error thrown
// by a command is dealt with there and does not pass into Qt's signal code.
QAction *TPrincipalW::addMenuItem(QMenu *menu, const char *name, const QString &caption,
                                  std::function<void()> handler)
{
    QAction *action = menu->addAction(caption);
    registerComponent(action, QString::fromLatin1(name), formkit::Kind::MenuItem);
    // Calling an empty std::function throws, so an item without a handler is left unconnected; the
    // hidden items below rely on that.
    if (handler)
        connect(action, &QAction::triggered, this,
                [handler = std::move(handler)] { formkit::guarded(handler); });
    return action;
}

QMenu *TPrincipalW::addSubmenu(QMenu *menu, const char *name, const QString &caption)
{
    // A null menu means a new entry on the menu bar itself, as for Arquivo; otherwise the submenu
    // hangs under the given one.
    QMenu *submenu = menu ? menu->addMenu(caption) : m_menuBar->addMenu(caption);
    // What gets registered is the QMenu, not its menuAction. A lookup of this name therefore has
    // to try QMenu as well as QAction, as setItemEnabled and MenuItemCaption do.
    registerComponent(submenu, QString::fromLatin1(name), formkit::Kind::MenuItem);
    return submenu;
}

// Items appear in the order of the calls here. It runs from buildWindow once m_menuBar exists, and
// has to finish before updateCommandStates is called, which looks items up by name and walks
// m_fileMenu.
void TPrincipalW::buildMenus()
{
    auto separator = [this](QMenu *menu, const char *name) {
        registerComponent(menu->addSeparator(), QString::fromLatin1(name), formkit::Kind::MenuItem);
    };
    // An item that creates an activity type; its caption until the texts
    // arrive is its name.
    auto types = [this](QMenu *menu, std::initializer_list<const char *> items) {
        for (const char *item : items) {
            // The item name is the key to the activity type. A name without a type trips the
            // assertion and is skipped, so the rest of the list still gets its items.
            const TypeDescriptor *type = FindActivityTypeByMenuItem(QString::fromLatin1(item));
            FORMKIT_ASSERT(type, continue);
            // The handler keeps the descriptor's address, not a copy, so the descriptor has to
            // live as long as the menu.
            addMenuItem(menu, item, QString::fromLatin1(item),
                        [this, type] { NewActivity(*type); });
        }
    };
    auto hidden = [this](QMenu *menu, const char *name) {
        addMenuItem(menu, name, QString::fromLatin1(name), {})->setVisible(false);
    };
    // Takes a pointer to a member function and calls it on this window. The action is returned so
    // that a caller can change it at once, as the two package commands do.
    auto command = [this](QMenu *menu, const char *name, const char *caption,
                          void (TPrincipalW::*handler)()) {
        return addMenuItem(menu, name, QString::fromUtf8(caption),
                           [this, handler] { (this->*handler)(); });
    };

    QMenu *file = addSubmenu(nullptr, "Arquivo", QStringLiteral("rquivo"));
    // Kept because BuildRecentMenu inserts entries into this menu and updateCommandStates goes
    // through its actions.
    m_fileMenu = file;
    QMenu *newActivity = addSubmenu(file, "NovaA", QStringLiteral("&Nova actividade"));
    types(addSubmenu(newActivity, "Actividadecongrafico",
                     QStringLiteral("&Actividade con gr\u00e1fico")),
          {"Album", "PanelG", "Puzle", "Color2"});
    separator(newActivity, "N6");
    types(addSubmenu(newActivity, "Xogosdepalabras", QStringLiteral("&Xogos de palabras")),
          {"Sopa", "Encrucillados", "Aforcado", "Damero", "Construie", "MortosFeridos"});
    types(newActivity, {"AutoDi"});
    separator(newActivity, "N5");
    types(addSubmenu(newActivity, "Relacionar", QStringLiteral("&Relacionar")),
          {"RMemoria", "MenuFraIma", "XMemoria"});
    types(addSubmenu(newActivity, "Completar", QStringLiteral("Completar")),
          {"PconSil", "Texto", "Tablas"});
    types(newActivity, {"Clasificar"});
    QMenu *order = addSubmenu(newActivity, "Ordenar", QStringLiteral("&Orden"));
    types(order, {"Frases", "Parra", "Ima"});
    hidden(order, "ColMove");
    QMenu *select = addSubmenu(newActivity, "Sel1", QStringLiteral("Sel"));
    types(select, {"SelPal", "PalCorr", "Laberinto"});
    separator(select, "N7");
    types(select, {"PaInter", "imaxesSon"});
    separator(newActivity, "N9");
    types(newActivity, {"Test", "MEsquemas"});
    separator(newActivity, "N4");
    types(addSubmenu(newActivity, "Unidadesdemedida", QStringLiteral("&Unidades de medida")),
          {"ContaD", "Reloxos"});
    QMenu *calculation = addSubmenu(newActivity, "Calculo", QStringLiteral("&C\u00e1lculo"));
    types(calculation, {"PuzNum"});
    hidden(calculation, "Guerra");
    types(calculation, {"CruciNum", "Calculadora"});
    QMenu *charts = addSubmenu(newActivity, "GE", QStringLiteral("GE"));
    types(charts, {"LB", "Circulares"});
    separator(charts, "MenuItem1");
    QMenu *geometry = addSubmenu(newActivity, "MenuXeometria", QStringLiteral("dd"));
    hidden(geometry, "Geo");
    types(geometry, {"Sime1", "MTangram", "MenuPenta"});
    separator(newActivity, "MenuItem4");
    types(addSubmenu(newActivity, "MenuItem5", QStringLiteral("Blockly")),
          {"Movemento", "_01MenuXeometria"});

    QMenu *pages = addSubmenu(file, "PaxinaMultimedia", QStringLiteral("P\u00e1xMult"));
    types(addSubmenu(pages, "imaxes", QStringLiteral("imaxes")), {"GaleriaImaxes", "Carousel"});
    types(pages, {"Zoom1", "Web201", "TexIma", "Libro", "PanoramaInter", "TabsAcords", "Pizarra",
                  "MenuItemDashBoard", "mSVG", "Blockly", "_01Calculadora"});
    separator(pages, "N17");
    types(addSubmenu(pages, "reproductor", QStringLiteral("repro")), {"SSonV", "Video"});

    QMenu *server = addSubmenu(file, "PaxServidor", QStringLiteral("PaxServ"));
    types(server, {"Usuarios"});
    separator(server, "N19");
    types(server, {"notas", "AlbumCol", "Gravadora", "TimeLine"});
    types(addSubmenu(server, "Mensaxe", QStringLiteral("Mensaxe")), {"Chat", "Messenger"});
    types(server, {"Scomentario", "XArquivos", "Poster", "Formulario"});

    separator(file, "N1");
    command(file, "Abrir1", "Abrir", &TPrincipalW::BAbrirClick);
    command(file, "Gardar", "Gardar", &TPrincipalW::BGardarClick);
    command(file, "Gardarcomo", "Gardar como", &TPrincipalW::BGardarComoClick);
    command(file, "Pechar", "Pechar actividade", &TPrincipalW::PecharClick);
    separator(file, "N3");
    // Both package commands start disabled; updateCommandStates turns them on after
    // EnablePackageCommands, and off again while a long operation runs.
    command(file, "MenuScorm", "Scorm", &TPrincipalW::MenuScormClick)->setEnabled(false);
    command(file, "MenuMoodle", "Moodle", &TPrincipalW::buMoodleClick)->setEnabled(false);
    separator(file, "Separator2");
    command(file, "VeAct", "VeAct", &TPrincipalW::BVerClick);
    // Counted from zero, the three submenus are 0 to 2, N1 is 3, the four project commands 4 to 7,
    // N3 is 8, the packages 9 and 10, Separator2 11, VeAct 12 and PubAct 13. Entries inserted at
    // 14 therefore land just before N10. Adding or removing an item above moves that place, and
    // the number in BuildRecentMenu has to move with it.
    command(file, "PubAct", "PubAct", &TPrincipalW::BPublicarClick);
    // The recent projects are inserted here, at position 14.
    separator(file, "N10");
    command(file, "Sair", "Sa&ir", &TPrincipalW::SairClick);

    QMenu *utilities = addSubmenu(nullptr, "Utilidades", QStringLiteral("&Utilidade"));
    command(utilities, "Configurar", "&Configura", &TPrincipalW::ConfigurarClick);
    separator(utilities, "N14");
    // These create activities from outside the NovaA submenu, so switching NovaA off does not
    // cover them and updateCommandStates lists them by name.
    types(utilities, {"PaquetePlexon", "ConWeb", "mDesktop"});
    separator(utilities, "Separator1");
    command(utilities, "MenuItem3", "Moodle plugin", &TPrincipalW::MenuItem3Click);

    QMenu *languages = addSubmenu(nullptr, "Idioma", QStringLiteral("&Idioma"));
    for (const char *item : LanguageMenuOrder) {
        const Language *language = nullptr;
        for (const Language &candidate : Languages())
            if (QLatin1String(candidate.menuItem) == QLatin1String(item))
                language = &candidate;
        // language stays null when no entry of Languages has this item's name; the item is then
        // left out.
        FORMKIT_ASSERT(language, continue);
        const QString letter = QString(language->letter);
        QAction *action = addMenuItem(languages, item, QString::fromUtf8(language->designCaption),
                                      [letter] { ChooseLanguage(letter); });
        action->setCheckable(true);
        action->setChecked(letter == CurrentLanguageLetter());
    }

    QMenu *help = addSubmenu(nullptr, "Axuda", QStringLiteral("A&xuda"));
    command(help, "Veraxuda", "Ver axuda", &TPrincipalW::VeraxudaClick);
    separator(help, "N2");
    command(help, "Acercade", "Acerca de ...", &TPrincipalW::AcercadeClick);
}

} // namespace shell
