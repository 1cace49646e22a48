#pragma once

// Counts the heap allocations of the whole process (operator new, and the C
// allocator that Qt's containers use), so a benchmark can report how many
// allocations one iteration makes.
long Allocations();
