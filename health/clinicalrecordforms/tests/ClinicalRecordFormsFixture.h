#pragma once
// What every test of the ClinicalRecordForms module starts from: the module fixture over
// "CLINICALRECORDFORMS.BPL", the user 15 signed in, the clock at 1 March 2024, the
// admission 1520 of ANA PEREZ as the clinical forms read it, and the server's replies of
// the physiotherapy consultation and the laboratory result written compactly.
//
//   reply("THospital.getParamsFormConsulta", consultaParams(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
//   TfrmBase* fist = open(kFist, {"IngresoId=1520", "Operacion=0"});
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"
#include "platform/widgets/GridView.h"

#include <QLineEdit>
#include <QVariantMap>

#include <ostream>
#include <string>

// Readable texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace crf {

namespace fd = formdriver;
using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

inline constexpr const char* kLibrary = "CLINICALRECORDFORMS.BPL";
inline const QString kFist = QStringLiteral("TfrmClinicalRecordFormsFist");
inline const QString kLab = QStringLiteral("TfrmClinicalRecordFormsLab");
inline const QString kScrn = QStringLiteral("TfrmClinicalRecordFormsScrn");

inline std::string s(const QString& q) { return q.toStdString(); }

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline const QStringList kIngresoColumns = {
    "IngresoId:I", "HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1",
    "FechaNac:D",  "FechaEnt:D",   "Estado:S2",  "TipoSerId:S2",
};

// The admission as the clinical forms read it; `more` overrides.
inline QVariantMap ingreso(const QVariantMap& more = {})
{
    return with({{"IngresoId", 1520},
                 {"HistoriaId", 12},
                 {"TipoDoc", "CC"},
                 {"NumeroNit", "52123456"},
                 {"NombreBen", "ANA PEREZ"},
                 {"SexoMF", "F"},
                 {"FechaNac", dateTime(1990, 5, 10)},
                 {"FechaEnt", dateTime(2024, 3, 1)},
                 {"Estado", "AC"},
                 {"TipoSerId", "E"}},
                more);
}

inline const QStringList kNovedadColumns = {
    "NovedadId:I", "IngresoId:I", "Estado:S2", "ResponsId:I", "FechaAtn:D", "FechaMod:D", "PersonalNom:S80", "NombreRsp:S80",
};

// A recorded event of the user 15 or of another professional.
inline QVariantMap registro(int novedadId, int responsable, const QDateTime& fechaAtn, const QVariantMap& more = {})
{
    return with({{"NovedadId", novedadId},
                 {"IngresoId", 1520},
                 {"Estado", "AC"},
                 {"ResponsId", responsable},
                 {"FechaAtn", fechaAtn},
                 {"PersonalNom", "FT LAURA GOMEZ"},
                 {"NombreRsp", "FT LAURA GOMEZ"}},
                more);
}

inline Reply empresa(Reply r, int tiempoEvl)
{
    return r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
}

// getParamsFormConsulta: the admission, its record (none for a new one), the company's
// edit time, the lists and the server's time.
inline QByteArray consultaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                                 int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r = empresa(r, tiempoEvl);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"01", "ACCIDENTE DE TRABAJO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"07", "DETECCION TEMPRANA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

inline const QStringList kVariableColumns = {
    "ProductoId:I", "VariableId:I", "ProcedimId:I", "OrdenId:I",  "Titulo",     "TipoDato:S1",
    "Valores:M",    "Unidad:S20",   "LimiteInf:C",  "LimiteSup:C", "Referencia:S120", "Resultado:M",
};

inline QVariantMap variable(int id, int orden, const QString& titulo, const QString& tipo, const QVariantMap& more = {})
{
    return with({{"ProductoId", 900},
                 {"VariableId", id},
                 {"ProcedimId", 31},
                 {"OrdenId", orden},
                 {"Titulo", titulo},
                 {"TipoDato", tipo},
                 {"LimiteInf", 0},
                 {"LimiteSup", 0}},
                more);
}

// A hemogram's variables: a number with limits, a list, a text without limits, a
// reference given by the server and a memo.
inline QList<QVariantMap> hemograma()
{
    return {variable(1, 1, "Hemoglobina", "N", {{"Unidad", "g/dL"}, {"LimiteInf", 12}, {"LimiteSup", 16.5}}),
            variable(2, 2, "VDRL", "L", {{"Valores", "POS\r\nNEG"}}),
            variable(3, 3, "Observación", "C"),
            variable(4, 4, "Leucocitos", "N", {{"LimiteInf", 0}, {"LimiteSup", 5}, {"Referencia", "4.5 a 11 x10^3"}}),
            variable(5, 5, "Frotis", "M")};
}

inline const QStringList kArchivoColumns = {"ArchivoId:I", "ItemId:I", "NombreArc:S120", "Tamano:I"};

// getParamsNovedadLab: the admission, the event, the test's variables, the attachments,
// the company and the server's time.
inline QByteArray labParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantMap>& variables,
                            const QList<QVariantMap>& adjuntos, const QDateTime& fechaSys, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Detalle", rowsJson(kVariableColumns, variables));
    r.member("Adjuntos", rowsJson(kArchivoColumns, adjuntos));
    r = empresa(r, tiempoEvl);
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// Name/value rows as the server sends "DatosForm" (its first result); further results chain on.
inline Reply datosForm(const QList<std::pair<QString, QString>>& rows)
{
    QList<QVariantList> values;
    for (const auto& [name, value] : rows)
        values << QVariantList{name, value, 0.0};
    return Reply().table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, values);
}

// A saved event row, as the save calls return it.
inline QByteArray novedadGuardada(int id)
{
    return Reply().table("result", {"NovedadId:I", "IngresoId:I", "Estado:S2"}, {{id, 1520, "AC"}});
}

// The attachment row the server returns for an upload.
inline QByteArray archivoGuardado(int archivoId, int itemId, const QString& nombre, int tamano)
{
    return Reply().member("result", rowsJson(kArchivoColumns, {{{"ArchivoId", archivoId},
                                                                 {"ItemId", itemId},
                                                                 {"NombreArc", nombre},
                                                                 {"Tamano", tamano}}}));
}

class ClinicalRecordFormsFixture : public moduletest::FormDrivingFixture {
protected:
    ClinicalRecordFormsFixture() : FormDrivingFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S,AYD=S"));
    }

    // The requests sent (from the one numbered `from`), as "Class.method", in order.
    QStringList sent(int from = 0) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (int i = from; i < all.size(); ++i)
            out << all[i].classMethod();
        return out;
    }

    // The result grid "tvDetalle" of the laboratory forms, by variable: a field's text
    // ("<sin fila>" when the variable has no row), its cell of a column focused, and a
    // result typed into it and left (the message shown, if any).
    static QString variableValue(QObject* form, int variableId, const char* field)
    {
        TClientDataSet* rows = dataset(form, QStringLiteral("tbDetalle"));
        if (!rows->Locate(QStringLiteral("VariableId"), variableId))
            return QStringLiteral("<sin fila>");
        return text(rows, QString::fromLatin1(field));
    }
    static void focusVariable(QObject* form, int variableId, const char* column)
    {
        GridView* tv = at<GridView>(form, QStringLiteral("tvDetalle"));
        TClientDataSet* rows = tv->DataSet();
        ASSERT_TRUE(rows->Locate(QStringLiteral("VariableId"), variableId));
        ASSERT_TRUE(tv->focusRecNo(rows->RecNo()));
        tv->setCurrentIndex(tv->indexOf(tv->focusedSourceRow(), tv->columnByName(QString::fromLatin1(column))));
    }
    QString typeResult(QObject* form, int variableId, const QString& typed)
    {
        focusVariable(form, variableId, "colResultado");
        return typeInFocusedCell(at<GridView>(form, QStringLiteral("tvDetalle")), typed);
    }
    // Types a result into the "Resultado" cell of an exam's variable in a consultation's
    // laboratory grid; the message it brought ("" = taken).
    QString typeLabResult(QObject* form, const char* gridName, int productoId, int variableId, const QString& typed)
    {
        GridView* tv = at<GridView>(form, QString::fromLatin1(gridName));
        TClientDataSet* rows = tv->DataSet();
        if (!rows->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{productoId, variableId})
            || !tv->focusRecNo(rows->RecNo()))
            return QStringLiteral("<sin fila>");
        tv->setCurrentIndex(tv->indexOf(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("Resultado"))));
        return typeInFocusedCell(tv, typed);
    }
    QString typeInFocusedCell(GridView* tv, const QString& typed)
    {
        if (!tv->editFocusedCell())
            return QStringLiteral("<no editable>");
        auto* edit = qobject_cast<QLineEdit*>(tv->activeEditor());
        if (!edit)
            return QStringLiteral("<no es texto>");
        edit->setText(typed);
        const int before = int(messages.texts().size());
        tv->postEditor();
        fd::processEvents();
        return int(messages.texts().size()) > before ? messages.texts().back() : QString();
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace crf
