// Replays the committed corpus of the site-file fuzzer.
// Usage: fuzz-site-corpus-replay CORPUS_DIR

#include <iostream>

#include "corpusreplay.h"
#include "sitefilefuzz.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: fuzz-site-corpus-replay CORPUS_DIR\n";
        return 2;
    }
    return fuzz::replayCorpus(argv[1], fuzz::runSiteFile);
}
