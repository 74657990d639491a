#pragma once
// What a bar-code scanner reads from a national identity card, key by key: the scanner
// types the card's fields as key presses (virtual-key codes) and ends each field with
// Shift (code 16). The fields are number, first and second surname, first name, then
// either the second name and a field of gender and birth date ("M19900201"), or that
// gender and birth date field in fifth place when the person has no second name.
// The record fields a reading is written into are data of the caller (IdCardTargets):
// a patient keeps the gender in "SexoMF", a third party in "Genero".
#include <QDateTime>
#include <QString>

class TClientDataSet;

class IdCardKeyParser {
public:
    static constexpr int kSeparador = 16;

    // One key-down code: 16 ends a field, 0 is ignored, any other is the character with
    // that code.
    void key(int code);

    // Fields ended so far, and the text collected since the last one ended.
    int separators() const { return FDato; }
    const QString& collected() const { return FDatoStr; }

    // The boxes of the reader, as filled so far.
    QString numeroNit, apellido1, apellido2, nombre1, nombre2;
    QString genero;       // "F", "M" or empty
    QString nacimiento;   // up to ten characters starting with a digit, or empty

    // The birth box read as day (1-2), month (3-4) and year (5-8); null when it is not a date.
    QDateTime fechaNacimiento() const;

private:
    void finCampo();

    int FDato = 0;
    QString FDatoStr;
};

// The record fields a reading goes into; an empty name leaves that piece out.
struct IdCardTargets {
    QString numeroNit = QStringLiteral("NumeroNit");
    QString nombre1 = QStringLiteral("Nombre1");
    QString nombre2 = QStringLiteral("Nombre2");
    QString apellido1 = QStringLiteral("Apellido1");
    QString apellido2 = QStringLiteral("Apellido2");
    QString genero = QStringLiteral("Genero");
    QString fechaNac = QStringLiteral("FechaNac");
};

// Writes the reading into the current row of the record (put in edit when browsing):
// the six texts as the boxes show them, empty ones too; the birth date only when it is
// a date, otherwise the record keeps the one it had. Fields the record lacks are skipped.
void writeIdCard(const IdCardKeyParser& AReading, const IdCardTargets& ATargets, TClientDataSet& ARecord);
