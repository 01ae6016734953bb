#include "page_type.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "product.h"

#include <QFile>
#include <iterator>

namespace shell {

namespace {

struct PageMarker
{
    const char *marker;
    const char *typeCode;
};

// The marker suffix is not always the type code; each marker is distinct.
constexpr PageMarker pageMarkers[] = {
    {"<!--PlexonAlbum-->", "ALBUM"},
    {"<!--PlexonCompletar-->", "COMPLETAR"},
    {"<!--PlexonPanel-->", "PANEL"},
    {"<!--PlexonPuzle-->", "PUZLE"},
    {"<!--PlexonSopa-->", "SOPA"},
    {"<!--PlexonTest-->", "TEST"},
    {"<!--PlexonRel-->", "RELACIONAR"},
    {"<!--PlexonUnir-->", "UNIR"},
    {"<!--PlexonMemo-->", "MEMORIA"},
    {"<!--PlexonAforcado-->", "AFORCADO"},
    {"<!--PlexonOrdenar-->", "ORDENAR"},
    {"<!--PlexonOParrafos-->", "OPARRAFOS"},
    {"<!--PlexonOImaxes-->", "OIMAXES"},
    {"<!--PlexonPainter-->", "PAINTER"},
    {"<!--PlexonCW-->", "ENCRUCILLADOS"},
    {"<!--PlexonCorrPal-->", "CORRPAL"},
    {"<!--PlexonSelPal-->", "SELPAL"},
    {"<!--PlexonSelIma-->", "SELIMA"},
    {"<!--PlexonClasifi-->", "CLASIFI"},
    {"<!--PlexonDitados-->", "DITADO"},
    {"<!--PlexonSil-->", "PCONSIL"},
    {"<!--PlexonTablas-->", "TABLAS"},
    {"<!--PlexonSimetria-->", "SIMETRIAS"},
    {"<!--PlexonDamero-->", "DAMERO"},
    {"<!--PlexonConstruPal-->", "CONSTRUPAL"},
    {"<!--PlexonnumGra-->", "NUMGRA"},
    {"<!--PlexonpuzNum-->", "PUZNUM"},
    {"<!--PlexonColorea-->", "COLOREA"},
    {"<!--PlexonEsquema-->", "ESQUEMAS"},
    {"<!--PlexonTartas-->", "TARTAS"},
    {"<!--PlexonLineas-->", "LINEAS"},
    {"<!--PlexonReloxos-->", "RELOXOS"},
    {"<!--PlexonCartos-->", "CARTOS"},
    {"<!--PlexonTangram-->", "TANGRAM"},
    {"<!--PlexonBlocklyMover-->", "BLOCKLY_MOVER"},
    {"<!--PlexonBlocklyGeometria-->", "BLOCKLY_GEOMETRIA"},
    {"<!--PlexonLaberinto-->", "LABERINTO"},
    {"<!--PlexonCalculadora-->", "CALCULADORA"},
    {"<!--PlexonPenta-->", "PENTA"},
    {"<!--PlexonMorFeri-->", "MORFERI"},
    {"<!--PlexonGaleria-->", "MGALERIA"},
    {"<!--PlexonCarousel-->", "MCAROUSEL"},
    {"<!--PlexonLibro-->", "MLIBRO"},
    {"<!--PlexonTexIma-->", "MTEXIMA"},
    {"<!--PlexonMW20-->", "MWEB2"},
    {"<!--PlexonMZoom-->", "MZOOM"},
    {"<!--PlexonMPanorama-->", "MPANORAMA"},
    {"<!--PlexonMAcordeon-->", "MACORDEON"},
    {"<!--PlexonMPizarra-->", "MPIZARRA"},
    {"<!--PlexonMRVideo-->", "MRVIDEO"},
    {"<!--PlexonMRAudio-->", "MRAUDIO"},
    {"<!--PlexonMDashboard-->", "MDASHBOARD"},
    {"<!--PlexonMSvg-->", "MSVG"},
    {"<!--PlexonMBlockly-->", "MBLOCKLY"},
    {"<!--PlexonMCalcu-->", "MCALCU"},
    {"<!--PlexonUsuarios-->", "USUARIOS"},
    {"<!--PlexonSticky-->", "STICKY"},
    {"<!--PlexonPolaroid2-->", "POLAROID2"},
    {"<!--PlexonGravadora-->", "GRAVADORA"},
    {"<!--PlexonChat-->", "CHAT"},
    {"<!--PlexonMessenger-->", "MESSENGER"},
    {"<!--PlexonTimeLine-->", "TIMELINE"},
    {"<!--PlexonTimeLine2-->", "TIMELINE2"},
    {"<!--PlexonComentarios-->", "COMENTARIOS"},
    {"<!--PlexonXArquivos-->", "XARQUIVOS"},
    {"<!--PlexonPoster-->", "POSTER"},
    {"<!--PlexonFormularios-->", "FORMULARIO"},
};
static_assert(std::size(pageMarkers) == 67);

} // namespace

QString DetectPageType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(
            QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
    // One character per byte, so lines compare byte for byte.
    const QStringList lines = formkit::splitLines(QString::fromLatin1(file.readAll()));
    if (lines.size() < 3 || lines[1] != QString::fromLatin1(CreatorCommentLine.toUtf8()))
        return QStringLiteral("???");
    for (const PageMarker &row : pageMarkers) {
        if (lines[2] == QLatin1String(row.marker))
            return QLatin1String(row.typeCode);
    }
    return QStringLiteral("???");
}

} // namespace shell
