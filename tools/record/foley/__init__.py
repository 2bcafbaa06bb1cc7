"""Builds sound effects in layers of tones, noises, knocks and instruments."""
