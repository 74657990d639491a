#pragma once
// What every test of the AccidentClaimForm module starts from: the module fixture over
// "ACCIDENTCLAIMFORM.BPL" with every right, a
// register of claims, a claim record as the editor reads it, and the ways a user drives
// the forms.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace claims {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "ACCIDENTCLAIMFORM.BPL";

inline const QStringList kListaCols{"FuripsId:I", "NumeroNitVc:S20", "NombreBenVc", "HoraEvt:D", "NombreFdo",
                                    "PolizaNro:S20", "VigenciaIni:D", "VigenciaFin:D", "MarcaVeh", "PlacaVeh:S10",
                                    "GastosMed:C", "GastosTran:C", "GastosTOT:C"};

inline QVariantList fila(int AFuripsId)
{
    return {AFuripsId, QStringLiteral("10%1").arg(AFuripsId), QStringLiteral("CC-VICTIMA %1").arg(AFuripsId),
            naive::dateTime(2026, 11, 3, 18, 40), "SEGUROS DEL ESTADO", "AT-1300-%1", naive::dateTime(2026, 1, 1),
            naive::dateTime(2026, 12, 31), "YAMAHA", "ABC12D", 850000.0, 120000.0, 970000.0};
}

inline QByteArray lista(const QList<int>& AIds)
{
    QList<QVariantList> rows;
    for (int id : AIds)
        rows << fila(id);
    return Reply().table("result", kListaCols, rows);
}

inline const QStringList kRegistroCols{
    "FuripsId:I",    "SedeId:I",       "FechaEvt:D",      "HoraEvt:D",      "NumeroNit:S20",  "HistoriaId:I",
    "NombreBenVc",   "Condicion:S1",   "Naturaleza:I",    "NaturalOtr:S25", "DireccionEvt:S200", "CiudadEvt:I",
    "NombreCiudadEvt", "ZonaEvt:S1",   "Descripcion:S255", "EstadoAsg:I",   "TipoServ:S1",    "TipoVehic:I",
    "MarcaVeh",      "PlacaVeh:S10",   "SirasNro:S20",    "Autoridad:S1",   "Excedente:S1",   "CodigoFdo:S10",
    "EntidadId:I",   "NombreFdo",      "PolizaNro:S20",   "VigenciaIni:D",  "VigenciaFin:D",  "NombrePr1:S20",
    "NombrePr2:S30", "ApellidoPr1:S20", "ApellidoPr2:S30", "TipoDocPr:S4",  "NumeroNitPr:S20", "DireccionPr:S120",
    "TelefonoPr:S10", "CiudadPr:I",    "NombreCiudadPr",  "RespGlosa:S1",   "NumeroNitVc:S20", "TipoDocVc:S4",
    "ApellidoVc1:S30", "ApellidoVc2:S30", "NombreVc1:S30", "NombreVc2:S30",  "DireccionVc:S40", "TelefonoVc:S20",
    "UbicacionVc:S1", "CiudadVc:I",    "NombreCiudad",    "FechaNacVc:D",   "SexoVc:S1",      "NombreBen"};

// A stored traffic accident: insured vehicle, owner, victim.
inline QVariantMap claimStored()
{
    return {{"FuripsId", 7},
            {"SedeId", 2},
            {"FechaEvt", naive::dateTime(2026, 11, 3)},
            {"HoraEvt", naive::timeOnly(QTime(18, 40))},
            {"NumeroNit", "1098765432"},
            {"HistoriaId", 12},
            {"NombreBenVc", "CC-PEREZ GOMEZ ANA MARIA"},
            {"Condicion", "3"},
            {"Naturaleza", 1},
            {"DireccionEvt", "CALLE 45 CON CARRERA 27"},
            {"CiudadEvt", 68001},
            {"NombreCiudadEvt", "BUCARAMANGA"},
            {"ZonaEvt", "U"},
            {"Descripcion", "CHOQUE ENTRE MOTOCICLETA Y AUTOMOVIL"},
            {"EstadoAsg", 1},
            {"TipoServ", "1"},
            {"TipoVehic", 10},
            {"MarcaVeh", "YAMAHA"},
            {"PlacaVeh", "ABC12D"},
            {"SirasNro", "S-2026-991"},
            {"Autoridad", "S"},
            {"Excedente", "N"},
            {"CodigoFdo", "AT1300"},
            {"EntidadId", 31},
            {"NombreFdo", "SEGUROS DEL ESTADO"},
            {"PolizaNro", "AT-1300-7"},
            {"VigenciaIni", naive::dateTime(2026, 1, 1)},
            {"VigenciaFin", naive::dateTime(2026, 12, 31)},
            {"NombrePr1", "CARLOS"},
            {"ApellidoPr1", "RUIZ"},
            {"TipoDocPr", "CC"},
            {"NumeroNitPr", "91234567"},
            {"DireccionPr", "CARRERA 33 NO 10 20"},
            {"TelefonoPr", "3104567890"},
            {"CiudadPr", 68001},
            {"NombreCiudadPr", "BUCARAMANGA"},
            {"RespGlosa", "N"},
            {"NumeroNitVc", "1098765432"},
            {"TipoDocVc", "CC"},
            {"ApellidoVc1", "PEREZ"},
            {"ApellidoVc2", "GOMEZ"},
            {"NombreVc1", "ANA"},
            {"NombreVc2", "MARIA"},
            {"NombreBen", "PEREZ GOMEZ ANA MARIA"}};
}

inline const QStringList kDatosFormCols{"NombreVar:S60", "ValorStr:M", "ValorNum:F"};
inline const QStringList kTipoDocCols{"TipoDocId:S4", "NombreTipoDc"};
inline const QList<QVariantList> kTiposDoc{{"CC", "CEDULA DE CIUDADANIA"}, {"TI", "TARJETA DE IDENTIDAD"},
                                           {"RC", "REGISTRO CIVIL"},        {"CE", "CEDULA DE EXTRANJERIA"}};

// The editor's reply: the record (none for an empty register), its name/value rows,
// the document types and the server's time.
inline QByteArray claimReply(const QList<QVariantMap>& ARecord, const QList<std::pair<QString, QString>>& ADatos = {})
{
    QList<QVariantList> datos;
    for (const auto& [name, value] : ADatos)
        datos << QVariantList{name, value, 0.0};
    return Reply()
        .member("result", fd::rowsJson(kRegistroCols, ARecord))
        .table("DatosForm", kDatosFormCols, datos)
        .table("TipoDoc", kTipoDocCols, kTiposDoc)
        .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2026, 12, 18, 9, 15, 42)}});
}

class ClaimFixture : public moduletest::ModuleFixture {
protected:
    ClaimFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,BEN=S,NIT=S"));
        workParam(QStringLiteral("SedeId"), 2);
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }

    TfrmBase* openList(const QList<int>& AIds)
    {
        reply("THospital.getHistoricoFurips", lista(AIds));
        return open(QStringLiteral("TfrmAccidentClaimFormView"));
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, "tvDatos"); }
    static TClientDataSet* datos(TfrmBase* list) { return grid(list)->DataSet(); }
    static void focusRow(TfrmBase* list, int row)
    {
        focusCell(grid(list), row);
        list->findChild<ActionList*>("acManager")->updateNow();
    }
    static QList<int> ids(TfrmBase* list)
    {
        QList<int> out;
        TClientDataSet* ds = datos(list);
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName("FuripsId")->AsInteger();
        return out;
    }

    // The editor opened by the register's action on its focused row; fn drives it.
    void withEditor(TfrmBase* list, const char* AAction, std::function<void(TfrmBase&)> fn)
    {
        onModal(QStringLiteral("TfrmAccidentClaimFormEdit"), std::move(fn));
        run(list, QString::fromLatin1(AAction));
    }

    // The next showing of a dialog the register keeps (its search) runs fn.
    static void kept(std::function<void(TfrmBase&)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* f = qobject_cast<TfrmBase*>(modal) ? qobject_cast<TfrmBase*>(modal) : modal->findChild<TfrmBase*>();
            ASSERT_TRUE(f);
            fn(*f);
        });
    }

    static DataEditor* box(QObject* form, const char* name) { return DataEditor::of(fd::find<QWidget>(form, QString::fromLatin1(name))); }
    // Chooses an item of a pick list as the user does, and leaves it.
    static void elegir(QObject* form, const char* name, int index)
    {
        auto* combo = fd::find<ImageComboBox>(form, QString::fromLatin1(name));
        combo->setCurrentIndex(index);
        combo->setEditModified(true);
        guarded([&] { combo->postEditValue(); });
    }
    static void escribir(QObject* form, const char* name, const QVariant& value)
    {
        DataEditor* ed = box(form, name);
        ed->setEditValue(value);
        ed->setEditModified(true);
        guarded([&] { ed->postEditValue(); });
    }
    static bool enabled(QObject* form, const char* name) { return fd::find<QWidget>(form, QString::fromLatin1(name))->isEnabled(); }
    static void aceptar(QObject* form)
    {
        guarded([&] { fd::find<QPushButton>(form, "btAceptar")->click(); });
    }
};

} // namespace claims
