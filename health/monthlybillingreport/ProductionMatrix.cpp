#include "health/monthlybillingreport/ProductionMatrix.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <QStringList>

namespace ProductionMatrix {

namespace {

const QString kCantidad = QStringLiteral("Cantidad");
const QString kValor = QStringLiteral("ValorTOT");
// The service types with a column pair of their own, in the grid's order.
const QStringList kLetters{QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("U"), QStringLiteral("H")};

Currency amount(const TField* AField)
{
    return !AField || AField->IsNull() ? Currency() : AField->AsCurrency();
}

void add(TClientDataSet& AMatrix, const QString& AField, Currency AValue)
{
    TField* f = AMatrix.FieldByName(AField);
    f->SetAsCurrency(amount(f) + AValue);
}

void defineFields(TClientDataSet& AMatrix)
{
    TFieldDefs& defs = AMatrix.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("GrupoSerId"), ftInteger);
    defs.Add(QStringLiteral("EspecialId"), ftInteger);
    defs.Add(QStringLiteral("NombreGrp"), ftString, 120);
    defs.Add(QStringLiteral("NombreEsp"), ftString, 120);
    for (const QString& letter : kLetters) {
        defs.Add(kCantidad + letter, ftCurrency);
        defs.Add(kValor + letter, ftCurrency);
    }
    defs.Add(kCantidad, ftCurrency);
    defs.Add(kValor, ftCurrency);
}

} // namespace

QString columnLetter(const QString& ATipoSerId)
{
    const QString t = ATipoSerId.trimmed().toUpper();
    if (t == QLatin1String("O"))
        return QStringLiteral("U");
    if (t == QLatin1String("P"))
        return QStringLiteral("H");
    return t;
}

void build(TClientDataSet& ARows, TClientDataSet& AMatrix)
{
    AMatrix.SetIndexFieldNames(QString());
    AMatrix.Close();
    defineFields(AMatrix);
    AMatrix.CreateDataSet();
    if (!ARows.Active())
        return;
    AMatrix.DisableControls();
    const FormHelpers::ScopeExit shown([&AMatrix] { AMatrix.EnableControls(); });
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        const QString letter = columnLetter(ARows.FieldByName(QStringLiteral("TipoSerId"))->AsString());
        const qint64 grupo = ARows.FieldByName(QStringLiteral("GrupoSerId"))->AsLargeInt();
        const bool porEspecialidad = ARows.FieldByName(QStringLiteral("IndEspecial"))->AsString() == QLatin1String("S");
        const qint64 especial = porEspecialidad ? ARows.FieldByName(QStringLiteral("EspecialId"))->AsLargeInt() : 0;
        const Currency cantidad = amount(ARows.FieldByName(kCantidad));
        const Currency valor = amount(ARows.FieldByName(kValor));
        if (AMatrix.Locate(QStringLiteral("GrupoSerId;EspecialId"), QVariantList{grupo, especial})) {
            AMatrix.Edit();
        } else {
            AMatrix.Append();
            AMatrix.FieldByName(QStringLiteral("GrupoSerId"))->SetAsLargeInt(grupo);
            AMatrix.FieldByName(QStringLiteral("EspecialId"))->SetAsLargeInt(especial);
            AMatrix.FieldByName(QStringLiteral("NombreGrp"))->SetAsString(ARows.FieldByName(QStringLiteral("NombreGrp"))->AsString());
            if (especial > 0)
                AMatrix.FieldByName(QStringLiteral("NombreEsp"))->SetAsString(ARows.FieldByName(QStringLiteral("NombreEsp"))->AsString());
        }
        add(AMatrix, kCantidad, cantidad);
        add(AMatrix, kValor, valor);
        if (kLetters.contains(letter)) {
            add(AMatrix, kCantidad + letter, cantidad);
            add(AMatrix, kValor + letter, valor);
        }
        AMatrix.Post();
    }
    AMatrix.SetIndexFieldNames(QStringLiteral("NombreGrp;NombreEsp"));
    AMatrix.First();
}

QString drillLetter(const QString& AFieldName)
{
    for (const QString& prefix : {kCantidad, kValor})
        if (AFieldName.size() == prefix.size() + 1 && AFieldName.startsWith(prefix, Qt::CaseInsensitive)) {
            const QString letter = AFieldName.right(1).toUpper();
            if (kLetters.contains(letter))
                return letter;
        }
    return QString();
}

QString typeComparison(const QString& ALetter)
{
    if (ALetter == QLatin1String("H"))
        return QStringLiteral(" IN ('H', 'P') ");
    if (ALetter == QLatin1String("U"))
        return QStringLiteral(" IN ('U', 'O') ");
    return QStringLiteral(" = '") + ALetter + QLatin1Char('\'');
}

} // namespace ProductionMatrix
