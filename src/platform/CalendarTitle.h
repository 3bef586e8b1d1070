#pragma once

class QCalendarWidget;

// Shows the month and year of a calendar's title bar in the calendar's own letters, bold, at
// whatever size the calendar is given later. Qt gives them a copy of the font the calendar has
// when it is made, which would keep them small over the day numbers of a calendar that grows
// with its window. Its month arrows grow with its letters too. Every month calendar of the program
// has its title so.
void titleInCalendarFont(QCalendarWidget& calendar);
