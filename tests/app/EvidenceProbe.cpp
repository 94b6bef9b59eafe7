// Prints ChanceOfScore::logEvidence for each line "cards guesses hits" read
// from standard input, one figure a line, so that a script can check the
// program's own figure against its independent one.

#include "app/ChanceOfScore.h"

#include <cstdio>

int main()
{
    int cards = 0;
    int guesses = 0;
    int hits = 0;
    while (std::scanf("%d %d %d", &cards, &guesses, &hits) == 3)
        std::printf("%.17g\n", ChanceOfScore::logEvidence(hits, guesses, cards));
    return 0;
}
