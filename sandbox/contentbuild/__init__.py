"""Builds the packaged files of the game from text sources. See docs/content.md."""
