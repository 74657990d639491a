#include "health/clinicalrecordforms/LabResults.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"

namespace LabResults {

namespace {

constexpr int kCopy = 250;

// Runs fn on every row with the dataset's controls held, back on the first row.
template <class F>
void eachRow(TClientDataSet& rows, F fn)
{
    if (!rows.Active())
        return;
    rows.DisableControls();
    struct Restore {
        TClientDataSet& r;
        ~Restore()
        {
            r.First();
            r.EnableControls();
        }
    } restore{rows};
    for (rows.First(); !rows.Eof(); rows.Next())
        fn();
}

} // namespace

void copyForEditing(TClientDataSet& ARows)
{
    TField* resultado = ARows.FindField(QStringLiteral("Resultado"));
    TField* copia = ARows.FindField(QStringLiteral("ResultadoCar"));
    if (!resultado || !copia)
        return;
    eachRow(ARows, [&] {
        ARows.Edit();
        copia->SetAsString(resultado->AsString().left(kCopy));
        ARows.Post();
    });
}

void writeBackEdited(TClientDataSet& ARows)
{
    TField* resultado = ARows.FindField(QStringLiteral("Resultado"));
    TField* copia = ARows.FindField(QStringLiteral("ResultadoCar"));
    if (!resultado || !copia)
        return;
    eachRow(ARows, [&] {
        const QString edited = copia->AsString();
        if (edited == resultado->AsString().left(kCopy))
            return;
        ARows.Edit();
        resultado->SetAsString(edited);
        ARows.Post();
    });
}

void ActualizarDataLabAnt(TClientDataSet& APrevious, TClientDataSet& ARows)
{
    if (!APrevious.Active() || !ARows.Active())
        return;
    const QString key = QStringLiteral("ProductoId;VariableId");
    for (const char* f : {"ProductoId", "VariableId", "Resultado"})
        if (!APrevious.FindField(QString::fromLatin1(f)))
            return;
    TField* fecha = APrevious.FindField(QStringLiteral("FechaIng"));
    ARows.DisableControls();
    struct Restore {
        TClientDataSet& r;
        ~Restore()
        {
            r.First();
            r.EnableControls();
        }
    } restore{ARows};
    for (APrevious.First(); !APrevious.Eof(); APrevious.Next()) {
        if (!ARows.Locate(key, {APrevious.FieldByName(QStringLiteral("ProductoId"))->Value(),
                                APrevious.FieldByName(QStringLiteral("VariableId"))->Value()}))
            continue;
        const QString resultado = APrevious.FieldByName(QStringLiteral("Resultado"))->AsString();
        ARows.Edit();
        if (TField* anterior = ARows.FindField(QStringLiteral("ResultadoAnt")))
            anterior->SetAsString(resultado.left(kCopy));
        if (TField* fechaAnt = ARows.FindField(QStringLiteral("FechaAnt")); fechaAnt && fecha && !resultado.trimmed().isEmpty())
            copyFieldValue(fecha, fechaAnt);
        ARows.Post();
    }
}

} // namespace LabResults
