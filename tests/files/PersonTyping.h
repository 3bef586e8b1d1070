#pragma once

// Lists made of whatever a person can put into the cells of the To Do List: an item that reads
// like a date, any text typed into a date cell, an item cleared while its dates stay, empty rows
// between rows, commas, blanks, every letter of the code page and characters it cannot hold, each
// cell as long as the window lets it be.
#include "ToDoRow.h"

#include <QString>

#include <random>
#include <vector>

class PersonTyping {
public:
    explicit PersonTyping(quint32 seed) : random_(seed) {}

    // What an item cell can hold.
    QString item();
    // What a date cell can hold: a date picked from the month view, in any language's names, or
    // whatever was typed over it.
    QString date();

    qsizetype draw(qsizetype below) { return qsizetype(random_() % quint64(below)); }

private:
    QString pickedDate();
    // A text as it enters a cell of at most longest characters: typed, pasted or dropped, with
    // the window's filter taking out what the file cannot hold.
    QString cell(int longest);

    std::mt19937 random_;
};

// A list as the window can leave it: rows filled, empty rows between them, items with their dates
// or without, items cleared while their dates stay.
std::vector<ToDoRow> someList(PersonTyping& person);

// A row as the grid shows it, its cells joined by " | ".
QString shown(const ToDoRow& row);
