#pragma once
// What the ThirdPartyRegistry tests start from: the module fixture over
// "THIRDPARTYREGISTRY.BPL", doubles of the forms of other modules the register opens,
// a memory clipboard, a recording desktop, a manual clock, a small register with a
// blocked party and the company's own, and the ways a user drives the forms.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QVariantMap>

#include <memory>
#include <string>

namespace tprtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "THIRDPARTYREGISTRY.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

inline const QStringList kTerceroCols{
    "TerceroId:I",  "NumeroNit:S15", "TipoDoc:S2",     "NitFiscal:S15",   "Chequeo:S1",    "NombreTerc",
    "NombreComr",   "Direccion",     "Telefono:S20",   "CiudadId:S10",    "NombreCiudad",  "EMail",
    "Cliente:S1",   "Proveedor:S1",  "Vendedor:S1",    "NombreClas1",     "NombreClas2",   "NombreClas3",
    "NombreClas4",  "TipoRegimen:S1", "AutoRetFte:S1", "GranContrib:S1",  "RetieneIVA:S1", "Cupo:C",
    "Estado:S2",    "CiuuId:S10",    "AnexosId:L"};

// One listed third party.
inline QVariantList tercero(int id, const QString& nit, const QString& nombre, const QString& estado = "AC",
                            qint64 anexos = 0, const QString& cliente = "S")
{
    return {id, nit, "NI", nit, "1", nombre, nombre, "CALLE 1", "6011234", "11001", "BOGOTA", "a@b.co", cliente, "N", "N",
            "MAYORISTA", "", "NORTE", "", "C", "N", "N", "N", 1000.0, estado, "4711", anexos};
}

inline QList<QVariantList> terceros()
{
    return {tercero(1, "800100200", "LA EMPRESA SAS"), tercero(12, "900", "ZAPATA Y CIA", "SU", 0),
            tercero(15, "830500600", "COMERCIAL ANDINA SAS", "AC", 44)};
}

inline QByteArray planReply(const QList<QVariantList>& rows, const QString& clas1 = "Tipo Cliente",
                            const QString& clas3 = "Zona")
{
    return Reply()
        .table("result", kTerceroCols, rows)
        .table("Empresa",
               {"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "TerceroId:I", "CiudadId:S10", "NombreCiudad"},
               {{clas1, "", clas3, "", 1, "11001", "BOGOTA"}});
}

class ThirdPartyFixture : public moduletest::ModuleFixture {
protected:
    ThirdPartyFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override;
    void TearDown() override;

    // The session row, with IndNumNit and PresuptoOf when given ("" leaves the field out).
    void session(const QString& indNumNit, const QString& presuptoOf = QString());

    // The register opened from the menu: docked, a list of its own.
    CatalogListForm* openList(const QStringList& lines = {});
    static bool enabled(QObject* form, const QString& action);
    // Focuses the row of the third party.
    static void focus(CatalogListForm* list, int terceroId);
    static QStringList codes(CatalogListForm* list);

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace tprtest
