"""The steps of the content build, and what they share."""
