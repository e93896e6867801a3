"""The remaining games' play images (games 2 and 4 to 9)."""
