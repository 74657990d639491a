#include "framework/formfoundation/devices/IdCardKeyParser.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

void IdCardKeyParser::key(int code)
{
    if (code == kSeparador)
        finCampo();
    else if (code > 0)
        FDatoStr += QChar(code);
    // Whatever came, the boxes only keep what they can hold.
    if (genero != QLatin1String("F") && genero != QLatin1String("M"))
        genero.clear();
    if (!nacimiento.isEmpty() && !nacimiento.at(0).isDigit())
        nacimiento.clear();
}

void IdCardKeyParser::finCampo()
{
    ++FDato;
    const QString texto = FDatoStr;
    FDatoStr.clear();
    switch (FDato) {
    case 1: {
        // Up to four leading zeros of the number go.
        QString numero = texto;
        for (int i = 0; i < 4 && numero.startsWith(QLatin1Char('0')); ++i)
            numero.remove(0, 1);
        numeroNit = numero;
        break;
    }
    case 2:
        apellido1 = texto;
        break;
    case 3:
        apellido2 = texto;
        break;
    case 4:
        nombre1 = texto;
        break;
    case 5:
        // A letter followed by a digit is the gender and birth date: no second name.
        if (texto.size() >= 2 && texto.at(1) >= QLatin1Char('0') && texto.at(1) <= QLatin1Char('9')) {
            genero = texto.left(1);
            nacimiento = texto.mid(1, 10);
            nombre2.clear();
        } else {
            nombre2 = texto;
        }
        break;
    case 6:
        genero = texto.left(1);
        nacimiento = texto.mid(1, 10);
        break;
    default:
        break;
    }
}

QDateTime IdCardKeyParser::fechaNacimiento() const
{
    if (nacimiento.size() < 8)
        return {};
    bool okD = false, okM = false, okY = false;
    const int day = nacimiento.mid(0, 2).toInt(&okD);
    const int month = nacimiento.mid(2, 2).toInt(&okM);
    const int year = nacimiento.mid(4, 4).toInt(&okY);
    const QDate date(year, month, day);
    if (!okD || !okM || !okY || !date.isValid() || date <= QDate(1899, 12, 30))
        return {};
    return naive::dateTime(date);
}

void writeIdCard(const IdCardKeyParser& AReading, const IdCardTargets& ATargets, TClientDataSet& ARecord)
{
    if (!ARecord.Active())
        return;
    if (ARecord.State() == dsBrowse)
        ARecord.Edit();
    const auto put = [&ARecord](const QString& field, const QString& value) {
        if (TField* f = field.isEmpty() ? nullptr : ARecord.FindField(field))
            f->SetAsString(value);
    };
    put(ATargets.numeroNit, AReading.numeroNit);
    put(ATargets.nombre1, AReading.nombre1);
    put(ATargets.nombre2, AReading.nombre2);
    put(ATargets.apellido1, AReading.apellido1);
    put(ATargets.apellido2, AReading.apellido2);
    put(ATargets.genero, AReading.genero);
    const QDateTime nacimiento = AReading.fechaNacimiento();
    if (nacimiento.isValid() && !ATargets.fechaNac.isEmpty())
        if (TField* f = ARecord.FindField(ATargets.fechaNac))
            f->SetAsDateTime(nacimiento);
}
