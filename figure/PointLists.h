#pragma once
// Searches in the small int16 lists that the figure commands pass around.

// In a counted list (element 1 holds the count, the entries begin at element 3) of listSize elements, the
// position (from 0) of key, or -1. Entries beyond listSize are never read.
int FindInCountedList(const short* list, int listSize, short key);

// Walks a[0..n-1]; each value that occurs in b[0..m-1] goes to out[0] (the first) or out[1] (the second);
// stops after two. Returns how many were found (0..2).
int FindCommonPoints(const short* a, int n, const short* b, int m, short out[2]);
