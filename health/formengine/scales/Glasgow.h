#pragma once
// The Glasgow coma scale of the neurological evaluations and the triage: the items of
// its three groups (eye opening, verbal and motor response) for an adult or an infant,
// the score as the sum of the three chosen codes, and its reading as a state of
// consciousness and a severity of head injury.
//
//   group->setItems(Glasgow::itemLines(Glasgow::items(Glasgow::Group::Verbal, edad)));
//   const int score = Glasgow::score(valueText(AperturaOcular), valueText(RespuestaVerbal), valueText(RespuestaMotriz));
//   const Glasgow::Reading r = Glasgow::read(score);   // "ESTUPOR LIGERO", "LEVE"; shown while score > 0
#include <QString>
#include <QStringList>

#include <span>

namespace Glasgow {

enum class Group { Eye, Verbal, Motor };

struct Item {
    const char* caption;
    int points;   // the item's code
};

// The items of a group, best first: the infant lists below 2 years of age (the years
// the form counts), the adult lists from 2.
std::span<const Item> items(Group group, int ageYears);
// "Caption=points" lines, as a choice group takes them.
QStringList itemLines(std::span<const Item> items);

// The sum of the three chosen codes; a group with no choice ("0", empty or not a
// number) adds 0, so two groups alone score their sum.
int score(const QString& eye, const QString& verbal, const QString& motor);

struct Reading {
    QString consciousness;   // "CONSCIENTE" .. "COMA PROFUNDO"; empty outside 3 .. 15
    QString injury;          // "LEVE", "MODERADO", "SEVERO"; empty outside 3 .. 15
    bool shown = false;      // the reading and its titles show while the score is above 0
    bool operator==(const Reading&) const = default;
};
Reading read(int score);

} // namespace Glasgow
